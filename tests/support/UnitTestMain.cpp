// Starts the application object, as the library's entry point would, and runs the tests.

#include "attribute-editor/FennrickApp.h"
#include "tests/support/Test.h"

int main(int argc, char** argv) {
    theApp.m_hInstance = GetModuleHandleW(nullptr);
    theApp.InitInstance();
    return RunTests(argc, argv);
}
