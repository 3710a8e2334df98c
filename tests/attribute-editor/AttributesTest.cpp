#include "attribute-editor/Attributes.h"

#include "tests/support/Test.h"

TEST_CASE("the boxes and an item's attributes decide what is written") {
    constexpr int off = BST_UNCHECKED, on = BST_CHECKED, keep = BST_INDETERMINATE;
    constexpr DWORD R = FILE_ATTRIBUTE_READONLY, H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM,
                    A = FILE_ATTRIBUTE_ARCHIVE, N = FILE_ATTRIBUTE_NORMAL;
    constexpr DWORD kOthers = FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | 0x80000;
    const struct {
        std::string story;
        bool normal;
        BoxStates boxes;
        DWORD current;
        std::optional<DWORD> written;
    } cases[] = {
        {"set, keep and clear together", false, {on, keep, off, off}, H | A, R | H},
        {"the other two boxes", false, {off, off, on, on}, N, S | A},
        {"already as asked", false, {on, keep, off, keep}, R | H | kOthers, {}},
        {"attributes without a box stay", false, {on, off, off, off}, kOthers, R | kOthers},
        {"what cannot be set is not passed on", false, {keep, on, keep, keep}, kUnsettableAttributes, H},
        {"Normal clears everything", true, {on, on, on, on}, R | kOthers, N},
        {"four empty boxes are Normal", false, {off, off, off, off}, A | kOthers, N},
        {"clearing three boxes is not", false, {off, off, off, keep}, R | kOthers, kOthers},
        {"a normal file needs no reset", true, {}, N, {}},
        {"a plain folder is reset each time", true, {}, FILE_ATTRIBUTE_DIRECTORY, N},
    };
    for (const auto& c : cases) {
        CAPTURE(c.story);
        CHECK(AttributesToWrite(c.current, MakeAttributeRequest(c.normal, c.boxes)) == c.written);
    }
    CHECK(MakeAttributeRequest(false, {keep, keep, keep, keep}) == 0);
}
