// The entry point of a library built on this framework: it starts and ends the application object.

#include "platform/ui/App.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) try {
    CWinApp& app = *AfxGetApp();
    if (reason == DLL_PROCESS_ATTACH) {
        app.m_hInstance = instance;
        return app.InitInstance();
    }
    if (reason == DLL_PROCESS_DETACH) app.ExitInstance();
    return TRUE;
} catch (...) {
    return FALSE;
}
