#include "form5.h"
#include "app/shared_state.h"

namespace vt::encyclopedia {

Frame* Form5::frame(int n)
{
    Frame* f = n >= 1 && n <= 9 ? frames_[size_t(n)].data() : nullptr;
    if (!f)
        throw Failure(QStringLiteral("no control Form5.Frame%1").arg(n).toStdString());
    return f;
}

void Form5::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Contenuti");
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
    for (int n = 1; n <= 9; ++n) {
        frames_[size_t(n)] = make<Frame>(QStringLiteral("Frame%1").arg(n), 120, 120, 11600, 8200);
        frames_[size_t(n)]->setBorderStyle(0);
    }
    Text1 = make<TextBox>("Text1", 240, 240, 3000, 300, frames_[1]);
    Label7 = make<Label>("Label7", 240, 240, 8000, 400, frames_[9]);
    Label7->setFont({QStringLiteral("Verdana"), 12, true});
    Label9 = make<Label>("Label9", 240, 800, 11000, 7000, frames_[9]);
    Label40 = make<Label>("Label40", 8400, 240, 3000, 400, frames_[9]);
    Label157 = make<Label>("Label157", 720, 240, 3000, 300, frames_[8]);
    Label157->setCaption(QStringLiteral("Schedario"));
    Label161 = make<Label>("Label161", 720, 600, 8000, 900, frames_[8]);
    Label161->setCaption(QStringLiteral("Permette di accedere all'agenda (Ctrl+G); invece basterà premere Ctrl+L per "
                                        "caricare il database dei libri, Ctrl+D per quello dei dischi e Ctrl+Y per i "
                                        "video."));
    Image4 = make<Image>("Image4", 120, 240, 480, 480, frames_[8]);
    Image7 = make<Image>("Image7", 120, 240, 480, 480, frames_[8]);
    for (Image* i : {Image4, Image7}) {
        i->setStretch(true);
        i->setPicture(QStringLiteral(":/icons/vitalora.svg"));
    }
}

void Form5::onLoad()
{
    app::SharedState& s = app::state();
    s.HelpCycle = 3;
    s.TourParked = false;
    s.ContentsOpened = "Si";
    s.RelatedIndex = 0;
    s.ArticleIconDone = "";
}

} // namespace vt::encyclopedia
