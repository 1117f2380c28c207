// The design the three books share, made from what each states of its own:
// the window, the page surface over the index surface, the timers and the
// prism, wired to the chain and the tools.
#include "books/book_window.h"
#include <algorithm>

namespace vt::books {

namespace {

const QString Pictures = QStringLiteral(":/pictures/books/");
const QString Hand = Pictures + "mano.svg";

} // namespace

Image* BookWindow::picture(const BookDesign::Picture& p, Container* in)
{
    Image* i = makePicture(QString::fromLatin1(p.name), p.place.left, p.place.top, p.place.width, p.place.height,
                           Pictures + QString::fromLatin1(p.file), in);
    if (p.tooltip)
        i->setTooltip(QString::fromUtf8(p.tooltip));
    if (p.hand)
        i->setMousePointer(99, Hand);
    if (!p.shown)
        i->setVisible(false);
    if (p.member)
        *p.member = i;
    return i;
}

void BookWindow::buildBook(const BookDesign& d)
{
    FormDesign f;
    f.caption = d.caption;
    f.width = 12000, f.height = 8790; // a client area of 11880 x 8325
    f.backColor = 0xFFFFFF;
    setDesign(f);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 0, 0, 11880, 8325);
    Picture1->setBackColor(0xFFFFFF);
    Picture1->setBorderStyle(0);
    Picture1->setPicture(Pictures + "indice_sfondo.svg");
    // Made first, so that it lies over the index surface's own controls.
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 0, 0, 11835, 8295, Picture1);
    Picture2->setBackColor(0xFFFFFF);
    Picture2->setBorderStyle(0);
    buildPageSurface(d);
    buildIndexSurface(d);
    buildTimers(d);

    label5Top_ = Label5->top();
    if (d.prism != BookDesign::Prism::None)
        for (int n = 50; n <= 59; ++n) {
            Image* i = makePicture(QStringLiteral("Image%1").arg(n), 10560, 480, 705, 705,
                                   QStringLiteral(":/pictures/start/emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')),
                                   Picture1);
            i->setVisible(d.prism == BookDesign::Prism::Turning && n == 50);
            prism_.push_back(i);
        }
    wire();
}

void BookWindow::buildPageSurface(const BookDesign& d)
{
    Image22 = makePicture(QStringLiteral("Image22"), 0, 0, 12000, 8320, Pictures + "sfondo.svg", Picture2);
    const auto& [x1, y1, x2, y2] = d.rule;
    Line9 = makeLine(QStringLiteral("Line9"), x1, y1, x2, y2, 0xE0E0E0, Picture2);
    if (d.afterRule)
        d.afterRule();
    for (const BookDesign::Picture& p : d.pictures)
        picture(p, Picture2);

    for (const BookDesign::Block& b : d.blocks) {
        const int left = std::max(b.place.left, BookDesign::TextLeft);
        const int right = std::min(b.place.left + b.place.width, BookDesign::TextRight);
        Label* l = make<Label>(QString::fromLatin1(b.name), left, b.place.top, right - left, b.place.height, Picture2);
        l->setFont(BookDesign::body());
        l->setAlignment(2);
        l->setForeColor(0x303030);
        l->setBackStyle(0);
        l->setVisible(b.shown);
        *b.member = l;
    }
    if (d.heading) {
        const BookDesign::Box& p = d.heading->place;
        Label4 = make<Label>(QStringLiteral("Label4"), p.left, p.top, p.width, p.height, Picture2);
        if (d.heading->styled) {
            Label4->setFont(bold(12));
            Label4->setForeColor(0xC00000);
            Label4->setBackStyle(0);
            Label4->setAlignment(2);
        }
        Label4->setVisible(false);
    }
    const BookDesign::Box& t = d.title;
    Label2 = make<Label>(QStringLiteral("Label2"), t.left, t.top, t.width, t.height, Picture2);
    Label2->setCaption(traits_.coverTitle);
    Label2->setFont(bold(12));
    Label2->setForeColor(0xC00000);
    Label2->setBackStyle(0);
    Label2->setAlignment(2);
    // The cover's title picture lies over the title label.
    picture({&Image6, "Image6", d.titlePicture, d.titleFile}, Picture2);
    Label6 = make<Label>(QStringLiteral("Label6"), d.headerLeft, d.headerTop, 600, 255, Picture2);
    Label6->setCaption(traits_.coverHeader);
    Label6->setForeColor(0x808080);
    if (d.headerPaper)
        Label6->setBackColor(*d.headerPaper);
    else
        Label6->setBackStyle(0);
    Label6->setAlignment(2);
    Label6->setWordWrap(false);
    Label6->setAutoSize(true);
    Label6->setTooltip(QStringLiteral("Vai a pagina.."));
    Label6->setMousePointer(99, Hand);

    buildCoverItems(d);
    if (d.about)
        picture(*d.about, Picture2);
    buildToolbar(d);
    buildButtons(d);
}

void BookWindow::buildCoverItems(const BookDesign& d)
{
    auto coverLabel = [&](const char* name, const BookDesign::CoverLabel& c) {
        Label* l = make<Label>(QString::fromLatin1(name), c.place.left, c.place.top, c.place.width, c.place.height,
                               Picture2);
        l->setCaption(c.caption);
        l->setForeColor(c.colour);
        l->setBackStyle(0);
        l->setAlignment(2);
        if (d.coverLabelsLinked) {
            l->setTooltip(QStringLiteral("Info"));
            l->setMousePointer(99, Hand);
        }
        return l;
    };
    Label31 = coverLabel("Label31", d.author);
    Label31->setFont(bold(8.25));
    Label32 = coverLabel("Label32", d.subject);

    // After the text blocks, so that each lies over its word.
    for (const BookDesign::Word& w : d.words) {
        Label* l = make<Label>(w.name, w.place.left, w.place.top, w.place.width, w.place.height, Picture2);
        l->setCaption(w.caption);
        l->setWordWrap(false);
        l->setVisible(false);
        l->setFont(w.font);
        l->setForeColor(w.colour);
        if (w.paper)
            l->setBackColor(*w.paper);
        else
            l->setBackStyle(0);
        if (w.hand)
            l->setMousePointer(99, Hand);
        if (!w.tooltip.isEmpty())
            l->setTooltip(w.tooltip);
    }
}

void BookWindow::buildToolbar(const BookDesign& d)
{
    Image1 = makePicture(QStringLiteral("Image1"), 10440, 160, 1170, 330, Pictures + "indice.svg", Picture2);
    Image1->setMousePointer(99, Hand);
    Label24 = make<Label>(QStringLiteral("Label24"), 10520, 200, 735, 255, Picture2);
    Label24->setCaption(QStringLiteral("Indice"));
    Label24->setTooltip(d.indexTip);
    Label24->setBackStyle(0);
    Label24->setAlignment(2);
    Label24->setFont(bold(8.25));
    Label24->setForeColor(d.indexColour);
    Image4 = makePicture(QStringLiteral("Image4"), 11300, 160, 345, 330, Pictures + "ricerca.svg", Picture2);
    Image4->setTooltip(QStringLiteral("Ricerca"));
    Image5 = makePicture(QStringLiteral("Image5"), d.returnLeft, 240, 285, 285, Pictures + "ritorno.svg", Picture2);
    Image5->setTooltip(QStringLiteral("Torna alla pagina collegata"));
    Image5->setVisible(false);
    Image81 = makePicture(QStringLiteral("Image81"), 8520, 240, 300, 255, Pictures + "giornale.svg", Picture2);
    Image81->setTooltip(QStringLiteral("Collegamento al giornale tervaldo"));
    if (d.newsHand)
        Image81->setMousePointer(99, Hand);
    Image81->setVisible(false);
}

void BookWindow::buildIndexSurface(const BookDesign& d)
{
    for (const BookTraits::Chapter& c : traits_.chapters) {
        Label* l = make<Label>(c.label, c.left, c.top, c.width, d.chapterHeight, Picture1);
        l->setCaption(c.caption);
        l->setBackColor(c.atLoad);
        l->setForeColor(0x004000);
        l->setFont(bold(12));
        l->setAlignment(2);
        l->setMousePointer(99, Hand);
        if (!c.tip.isEmpty())
            l->setTooltip(c.tip);
    }
    for (const BookDesign::Picture& p : d.icons)
        picture(p, Picture1);
}

void BookWindow::buildTimers(const BookDesign& d)
{
    const struct {
        Timer** member;
        const char* name;
        int interval;
        bool enabled;
    } shared[] = {
        {&Timer1, "Timer1", 20, false}, // the page refresh
        {&Timer2, "Timer2", 100, false}, // the focus after the load
        {&Timer19, "Timer19", 20, true}, // the page surface of a maximised window
        {&Timer11, "Timer11", 100, d.prism == BookDesign::Prism::Turning}, // the prism
        {&Timer3, "Timer3", 20, false}, // the search's step, check and pause
        {&Timer4, "Timer4", 20, false},
        {&Timer5, "Timer5", 10, false},
    };
    for (const auto& t : shared) {
        *t.member = makeTimer(QString::fromLatin1(t.name), t.interval, t.enabled);
        for (const BookDesign::OwnTimer& o : d.timers)
            if (qstrcmp(o.after, t.name) == 0)
                *o.member = makeTimer(QString::fromLatin1(o.name), o.interval, o.enabled);
    }
}

} // namespace vt::books
