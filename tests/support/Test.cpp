#define DOCTEST_CONFIG_IMPLEMENT
#include "tests/support/Test.h"

#include <commctrl.h>
#include <ole2.h>

#include "platform/win32/Scope.h"

int RunTests(int argc, char** argv) {
    InitCommonControls();  // like Explorer, this host keeps the common controls loaded
    OleInitialize(nullptr);
    const ScopeExit uninitialize([] { OleUninitialize(); });
    return doctest::Context(argc, argv).run();
}
