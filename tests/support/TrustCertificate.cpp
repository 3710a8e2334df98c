// Makes the certificate in a DER file the only one that the Wine prefix's user has added as a root.
// WinINet takes notice only in a later process, so this is a program of its own.

#include <windows.h>

#include <wincrypt.h>

#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<BYTE> certificate{std::istreambuf_iterator<char>(file), {}};
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Microsoft\\SystemCertificates\\Root");
    return CertAddEncodedCertificateToSystemStoreW(L"ROOT", certificate.data(),
                                                   static_cast<DWORD>(certificate.size()))
               ? 0
               : 1;
}
