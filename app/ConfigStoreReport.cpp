/*
 * Asks the settings store for its read and write problems and words them for the player; told_
 * links the two calls, so a warning from AtStart silences AtExit.
 */
#include "ConfigStoreReport.h"

#include "AtomicFileConfig.h"
#include "MessageSink.h"

#include <string>

void ConfigStoreReport::AtStart()
{
    const std::string file(store_.localFile().utf8_str());
    if (!store_.readProblem().empty()) {
        messages_.ShowMessage("The settings file '" + file + "' cannot be read (" +
                              store_.readProblem() +
                              ").\nYour settings, statistics and saved game will not be saved "
                              "this time, so that the file is not overwritten.");
        told_ = true;
    }
}

void ConfigStoreReport::AtExit()
{
    // Runs first, even when told_ is set, so that the test below sees only what is still unsaved.
    store_.FlushAndWait();
    if (told_ || !store_.hasUnsavedChanges())
        return;
    told_ = true;
    const std::string file(store_.localFile().utf8_str());
    messages_.ShowMessage("Your settings, statistics and saved game could not be saved to '" +
                          file + "' (" + store_.writeProblem() + ").");
}
