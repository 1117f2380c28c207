// The archive tests' world and hand: the run's line break and windowed mode
// set as the program sets them, a fresh world for a case that needs one, and
// a box emptied and typed again by keys.
#pragma once
#include "kit.h"

namespace vt::test {

class ArchiveHandTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        prepare();
    }
    void prepare()
    {
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    void fresh()
    {
        endWorld();
        startWorld();
        prepare();
    }
    // The box emptied by hand, then the text typed.
    void retype(const QString& path, const QString& value)
    {
        click(path);
        key(path, Key::End);
        for (int i = text(path).size(); i > 0; --i)
            key(path, Key::Back);
        type(path, value);
    }
};

} // namespace vt::test
