#pragma once
// The archive window: agenda, books, discs and videos on one design; the
// archive openers configure it. Designed as the book archive.
#include "ui/section_window.h"
#include <QPointer>
#include <array>

namespace vt::archive {

class Form11 : public ui::SectionWindow {
public:
    Form11() : SectionWindow(QStringLiteral("Form11")) {}
    // Label1 .. Label32, Text1 .. Text12 and the icons Image2 .. Image46 of the
    // design; Failure when the window lacks one.
    Label* label(int n) { return at(labels_, n, "Label"); }
    TextBox* text(int n) { return at(texts_, n, "Text"); }
    Image* image(int n) { return at(images_, n, "Image"); }
    PictureBox *Picture2 = nullptr, *Picture3 = nullptr;

protected:
    void build() override;
    void onLoad() override;

private:
    void buildArchive();
    template <class C, size_t N>
    C* at(const std::array<QPointer<C>, N>& a, int n, const char* kind)
    {
        C* c = n >= 0 && size_t(n) < N ? a[size_t(n)].data() : nullptr;
        if (!c)
            throw Failure(QStringLiteral("no control Form11.%1%2").arg(QLatin1String(kind)).arg(n).toStdString());
        return c;
    }
    std::array<QPointer<Label>, 33> labels_{};
    std::array<QPointer<TextBox>, 13> texts_{};
    std::array<QPointer<Image>, 47> images_{};
};

} // namespace vt::archive
