/*
 * Walks down the window tree, marking each window for repaint before its children.
 */
#include "RefreshWithChildren.h"

#include <wx/window.h>

void RefreshWithChildren(wxWindow* window)
{
    window->Refresh(true);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            RefreshWithChildren(child);
}
