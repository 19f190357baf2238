# Strict warnings on our own targets only; third-party headers come in as system includes.
# Warnings are errors for developers and CI (DRAVO_WERROR=ON); a packager's or a user's build
# keeps them as warnings, so a newer compiler's new warnings do not break it.
option(DRAVO_WERROR "Treat compiler warnings on our own code as errors" OFF)
function(dravo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${DRAVO_WERROR}>:-Werror>)
endfunction()
