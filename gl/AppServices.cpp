/*
 * Holds one non-owning pointer, which App hands out as a reference after asserting it is set.
 */
#include "AppServices.h"

#include <cassert>

namespace {
AppServices* installed = nullptr;
}

AppServices& App()
{
    assert(installed != nullptr);
    return *installed;
}

void SetAppServices(AppServices* services)
{
    installed = services;
}

bool HasAppServices()
{
    return installed != nullptr;
}
