// The test framework, taught to show wide texts.
#pragma once

#include <windows.h>

#include <doctest.h>

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Strings.h"

using Texts = std::vector<std::wstring>;

template <std::derived_from<std::wstring> Text>
struct doctest::StringMaker<Text> {
    static String convert(const Text& text) { return ('"' + ToNarrow(text, CP_UTF8) + '"').c_str(); }
};

template <class T>
struct doctest::StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& values) {
        String text = "[";
        for (const T& value : values) text += toString(value) + ", ";
        return text + "]";
    }
};

template <class T>
struct doctest::StringMaker<std::optional<T>> {
    static String convert(const std::optional<T>& value) { return value ? toString(*value) : "nothing"; }
};

int RunTests(int argc, char** argv);

// False when the deadline passes first.
template <class Condition>
bool WaitUntil(Condition condition) {
    for (const ULONGLONG deadline = GetTickCount64() + 60'000; !condition(); Sleep(10))
        if (GetTickCount64() > deadline) return false;
    return true;
}
