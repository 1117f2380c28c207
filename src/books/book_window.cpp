#include "books/book_window.h"
#include "app/openers.h"
#include "app/prism.h"
#include "app/shared_state.h"
#include "app/ver.h"
#include "encyclopedia/topics.h"
#include "newspaper/news1.h"
#include "platform/trap.h"
#include <QRegularExpression>
#include <cmath>

namespace vt::books {

using app::SharedState;
using app::state;

namespace {

const QString Forward = QStringLiteral("&Avanti >");
const QString Back = QStringLiteral("< &Indietro");
const QString Close = QStringLiteral("&Chiudi");
constexpr int ForwardLeft = 10320, BackLeft = 240, ButtonsTop = 7800;

// A whole word of `text`: not inside a longer word.
int wordAt(const QString& text, const QString& word)
{
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const bool before = at == 0 || !text[at - 1].isLetter();
        const qsizetype end = at + word.size();
        const bool after = end >= text.size() || !text[end].isLetter();
        if (before && after)
            return int(at);
    }
    return -1;
}

void focusOn(Control* c)
{
    Trap ignored; // a hidden button or a window not shown yet takes no focus
    ignored([c] { c->giveFocus(); });
}

} // namespace

QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << prefix + QString::number(n);
    return out;
}

BookWindow::BookWindow(const QString& name, const BookTraits& traits) : Form(name), traits_(traits) {}

QString BookWindow::lineBreak() const { return state().LineBreak.toText(); }

void BookWindow::beforeBuild()
{
    buttons_.clear();
    prism_.clear();
    items_.clear();
}

CommandButton* BookWindow::button(int k) const
{
    auto it = buttons_.find(k);
    return it == buttons_.end() ? nullptr : it->second;
}

Control* BookWindow::item(const QString& name)
{
    auto it = items_.find(name);
    if (it != items_.end())
        return it->second;
    auto* c = dynamic_cast<Control*>(findControl(name));
    items_[name] = c;
    return c;
}

void BookWindow::buildButtons(const BookDesign& d)
{
    for (int k = traits_.closeButton; k >= 1; --k) {
        const bool closes = k == 1 || k == traits_.closeButton;
        CommandButton* b = make<CommandButton>(QStringLiteral("Command%1").arg(k), k == 1 ? BackLeft : ForwardLeft,
                                               ButtonsTop, 1215, 300, Picture2);
        b->setCaption(closes ? Close : Forward);
        b->setFont(bold(8.25));
        b->setVisible(k <= 2);
        buttons_[k] = b;
        if (k == 1)
            b->onClick = [this] { closeOrCover(); };
        else if (k == traits_.closeButton)
            b->onClick = [this] { unload(); };
        else
            b->onClick = [this, k] { showPage(k); };
    }
    for (const auto& [k, caption] : d.buttonCaptions)
        button(k)->setCaption(caption);
}

void BookWindow::wire()
{
    Timer1->onTimer = [this] { refreshTick(); };
    Timer2->onTimer = [this] {
        focusOn(button(2));
        Timer2->setEnabled(false);
    };
    Timer19->onTimer = [this] {
        if (windowState() == 2) {
            Picture2->setVisible(true);
            Image22->setVisible(true);
        }
        Timer19->setEnabled(false);
    };
    Timer11->onTimer = [this] { prismTick(); };
    Timer3->onTimer = [this] { searchStep(); };
    Timer4->onTimer = [this] { searchCheck(); };
    Timer5->onTimer = [this] {
        Timer3->setEnabled(true);
        Timer5->setEnabled(false);
    };
    Image5->onClick = [this] { returnToLinkedPage(); };
    Picture1->onMouseMove = [this](int, int, int, int) { hoverReset(); };
    for (const BookTraits::Chapter& c : traits_.chapters) {
        auto* l = dynamic_cast<Label*>(item(c.label));
        if (!l)
            continue;
        const int target = c.button;
        const quint32 highlight = c.highlight;
        l->onClick = [this, target] { JumpToPage(target); };
        l->onMouseMove = [l, highlight](int, int, int, int) { l->setBackColor(highlight); };
    }
    for (const BookTraits::Keyword& kw : traits_.keywords)
        if (auto* l = dynamic_cast<Label*>(item(kw.label))) {
            const int target = kw.target;
            l->onClick = [this, l, target] { followKeyword(l, target); };
        }

    Image1->onClick = [this] { showIndexSurface(); };
    Label24->onClick = [this] { showIndexSurface(); };
    Image77->onClick = [this] { showPageSurface(); };
    Image9->onClick = [this] { showCover(); };
    Image35->onClick = [this] { showCover(); };
    Image7->onClick = [this] { goToPage(); };
    Label6->onClick = [this] { goToPage(); };
    Label3->onDblClick = [this] { goToPage(); };
    Label5->onDblClick = [this] { goToPage(); };
    Image4->onClick = [this] { startSearch(); };
    Image81->onClick = [this] { articleLink(); };
    Image78->onClick = [this] { aboutBook(); };
    Image8->onClick = [] { app::ShowWebSite(); };
    Image11->onClick = [this] { exitBook(); };
}

// An opener shows the open book again: the pointer back, as its load gives it.
void BookWindow::onShownAgain() { screen().setMousePointer(0); }

void BookWindow::onLoad()
{
    screen().setMousePointer(0);
    move(0, 0);
    Timer2->setEnabled(true);
}

// --- the chain ---

void BookWindow::toForward(CommandButton* b)
{
    b->setLeft(ForwardLeft);
    b->setCaption(Forward);
}

void BookWindow::toBack(CommandButton* b)
{
    b->setLeft(BackLeft);
    b->setCaption(Back);
}

void BookWindow::chainStep(int k)
{
    const int last = traits_.lastButton;
    auto showForward = [this](int n) {
        CommandButton* b = button(n);
        b->setVisible(true);
        if (b->caption() == Back)
            toForward(b);
    };
    if (k == 2) {
        toBack(button(2));
        button(1)->setCaption(Back);
        button(1)->setVisible(true);
        button(2)->setVisible(false);
        button(4)->setVisible(false);
        showForward(3);
        return;
    }
    if (k == 3) {
        button(2)->setVisible(true);
        button(2)->setLeft(BackLeft);
        button(3)->setLeft(BackLeft);
        button(3)->setCaption(Back);
        button(2)->setCaption(Back);
        button(1)->setVisible(false);
        button(3)->setVisible(false);
        button(5)->setVisible(false);
        showForward(4);
        return;
    }
    if (k == last) {
        button(last - 1)->setVisible(true);
        button(last - 2)->setVisible(false);
        button(last)->setVisible(false);
        button(traits_.closeButton)->setVisible(true);
        return;
    }
    button(k - 1)->setVisible(true);
    toBack(button(k));
    if (k == 4)
        button(3)->setCaption(Back);
    button(k - 2)->setVisible(false);
    button(k)->setVisible(false);
    if (k == last - 1) {
        button(traits_.closeButton)->setVisible(false);
        button(last)->setVisible(true);
        toForward(button(last));
        button(last)->setVisible(true);
        return;
    }
    button(k + 2)->setVisible(false);
    showForward(k + 1);
}

void BookWindow::showPage(int k)
{
    chainStep(k);
    fillPage(k - traits_.pageOffset);
    Timer1->setEnabled(true);
}

void BookWindow::fillPage(int page)
{
    const auto& pages = book().pages;
    if (page < 0 || page >= int(pages.size()))
        return;
    const content::BookPage& p = pages[std::size_t(page)];
    const QString lb = lineBreak();
    Label6->setCaption(p.header);
    if (p.tooltip)
        Label6->setTooltip(*p.tooltip);
    Label2->setCaption(p.title);
    Label3->setCaption(p.label3.join(lb));
    if (p.setsLabel5)
        Label5->setCaption(p.label5.join(lb));
    if (p.setsLabel7)
        if (auto* l7 = dynamic_cast<Label*>(item(QStringLiteral("Label7"))))
            l7->setCaption(p.label7.join(lb));
    if (!p.label4.isEmpty())
        Label4->setCaption(p.label4);
    for (const QString& n : traits_.sizedBlocks)
        if (auto* l = dynamic_cast<Label*>(item(n))) {
            FontSpec f = l->font();
            const double size = p.textSize > 0 ? p.textSize : traits_.blockSize;
            if (f.size != size) {
                f.size = size;
                l->setFont(f);
            }
        }
    for (const QString& n : p.shown)
        if (Control* c = item(n))
            c->setVisible(true);
    for (const QString& n : p.hidden)
        if (Control* c = item(n))
            c->setVisible(false);
    for (const content::BookPage::Setting& s : p.settings)
        if (Control* c = item(s.control)) {
            if (auto* l = dynamic_cast<Label*>(c))
                l->setCaption(s.caption);
            if (s.left >= 0)
                c->setLeft(s.left);
            if (s.top >= 0)
                c->setTop(s.top);
        }
    if (traits_.joinRunOn)
        joinRunOn();
    for (const auto& [word, block] : p.over) {
        auto* w = dynamic_cast<Label*>(item(word));
        auto* b = dynamic_cast<Label*>(item(block));
        if (w && b)
            placeOver(w, b);
    }
    if (p.titleTop >= 0)
        Label2->setTop(p.titleTop);
}

void BookWindow::joinRunOn()
{
    Label5->setTop(label5Top_);
    const QString upper = Label3->drawnText(), lower = Label5->drawnText();
    const bool runsOn = !upper.trimmed().isEmpty() && !lower.isEmpty() &&
                        (lower[0].isLower() || (lower.size() > 1 && lower[0] == ' ' && lower[1].isLower()));
    if (!runsOn)
        return;
    if (const std::optional<QRectF> last = Label3->lineOf(int(upper.size()) - 1))
        Label5->setTop(std::min(label5Top_, Label3->top() + int(std::lround(last->bottom())) * TwipsPerPixel));
}

void BookWindow::placeOver(Label* word, Label* block)
{
    // The design's place stands where the word is missing from the text.
    const int at = wordAt(block->drawnText(), word->caption());
    if (at < 0)
        return;
    const std::optional<QRectF> r = block->rangeOf(at, int(word->caption().size()));
    if (!r)
        return;
    // Exactly the word's own room: any wider and the label's background
    // would cover the characters beside it (a comma, the next letter).
    const QFontMetricsF own(word->font().toQFont());
    const double width = std::max(own.horizontalAdvance(word->caption()), r->width());
    const int left = int(std::lround(r->center().x() - width / 2));
    word->setAlignment(2);
    word->move(block->left() + left * TwipsPerPixel, block->top() + int(std::lround(r->top() * TwipsPerPixel)),
               int(std::lround(width)) * TwipsPerPixel, word->height());
}

void BookWindow::ClearPageItems()
{
    for (const QString& n : traits_.clearHides)
        if (Control* c = item(n))
            c->setVisible(false);
    Label2->setTop(traits_.clearTitleTop);
}

void BookWindow::MarkButtonsBack()
{
    Label2->setVisible(true);
    toBack(button(2));
    toBack(button(3));
    for (int k = 4; k <= traits_.lastButton; ++k) {
        toBack(button(k));
        button(k)->setVisible(false);
    }
    button(traits_.closeButton)->setVisible(false);
}

void BookWindow::ResetButtonsForward()
{
    Label2->setVisible(true);
    for (int k = 2; k <= traits_.lastButton; ++k)
        toForward(button(k));
}

void BookWindow::JumpToPage(int k)
{
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    Picture2->setVisible(true);
    Image22->setVisible(true);
    showPage(k);
}

void BookWindow::closeOrCover()
{
    CommandButton* c1 = button(1);
    if (c1->caption() == Close) {
        unload();
        return;
    }
    Label2->setTop(traits_.coverReturnTop);
    Label2->setCaption(traits_.coverTitle);
    for (const QString& n : traits_.coverItems)
        if (Control* c = item(n))
            c->setVisible(true);
    Label6->setCaption(traits_.coverHeader);
    if (!traits_.coverTooltip.isEmpty())
        Label6->setTooltip(traits_.coverTooltip);
    Label3->setCaption(QString());
    Label5->setCaption(QString());
    button(2)->setVisible(true);
    button(3)->setVisible(false);
    toForward(button(2));
    toForward(button(3));
    button(4)->setVisible(false);
    c1->setCaption(Close);
}

// --- timers ---

int BookWindow::pageOfTitle(const QString& title) const
{
    const auto& pages = book().pages;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].title == title)
            return int(i);
    return -1;
}

void BookWindow::refreshTick()
{
    SharedState& s = state();
    if (s.KeywordJumped == "True")
        s.KeywordJumped = QString();
    else
        Image5->setVisible(false);
    const QString title = Label2->caption();
    for (const BookTraits::Keyword& kw : traits_.keywords)
        if (!kw.titles.contains(title))
            if (Control* l = item(kw.label))
                l->setVisible(false);
    if (Control* c = item(QStringLiteral("Image6")))
        c->setVisible(false);
    if (Control* c = item(QStringLiteral("Line9")))
        c->setVisible(false);
    const int page = pageOfTitle(title);
    if (page >= 0) {
        const int next = page + traits_.pageOffset + 1;
        const int forward = next > traits_.lastButton ? traits_.closeButton : next;
        focusOn(button(forward));
    }
    Timer1->setEnabled(false);
}

void BookWindow::prismTick()
{
    SharedState& s = state();
    if (s.AnimationsOff == "st")
        return;
    int n = int(s.PrismFrame.toLong()) + 1;
    if (n == 19)
        n = 1;
    s.PrismFrame = n;
    auto frame = [this](int at) { return std::size_t(at) < prism_.size() ? prism_[std::size_t(at)] : nullptr; };
    if (Image* shown = frame(app::prismFrameAt(n)))
        shown->setVisible(true);
    if (Image* hidden = frame(app::prismFrameAt(app::prismPreviousStep(n))))
        hidden->setVisible(false);
}

// --- tools ---

void BookWindow::showIndexSurface()
{
    Image22->setVisible(false);
    Picture2->setVisible(false);
}

void BookWindow::showPageSurface()
{
    Picture2->setVisible(true);
    Image22->setVisible(true);
}

void BookWindow::showCover()
{
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    Picture2->setVisible(true);
    Image22->setVisible(true);
    button(1)->setCaption(Back);
    button(1)->setVisible(true);
    closeOrCover();
    Label2->setTop(traits_.coverIconTop);
}

void BookWindow::hoverReset()
{
    for (const BookTraits::Chapter& c : traits_.chapters)
        if (Control* l = item(c.label))
            l->setBackColor(c.rest);
}

void BookWindow::exitBook()
{
    const QString lb = lineBreak();
    QString text;
    for (const QString& line : traits_.exitLines)
        text += line + lb;
    const int answer = msgBox(text + lb, 35, traits_.exitTitle);
    if (answer == No)
        unload();
    else if (answer == Yes)
        endProgram();
}

void BookWindow::aboutBook()
{
    app::Ver& v = form<app::Ver>();
    v.Image1->setVisible(false);
    v.Image2->setVisible(false);
    v.Image3->setVisible(false);
    v.Image4->setVisible(false);
    v.Image5->setVisible(true);
    const content::Book::About& a = book().about;
    v.Text1->setText(QStringList{a.presentation, QString(), a.millennium, a.advice, a.protection, QString(),
                                 a.moreInformation, QString(), QString(47, QLatin1Char('_'))}
                         .join(lineBreak()));
    app::ShowVersionWindow();
}

void BookWindow::contentsPage()
{
    app::OpenContents();
    encyclopedia::runTopic(QStringLiteral("TopicLaCalzatura"));
}

void BookWindow::goToPage()
{
    const QString answer = inputBox(traits_.goToPrompt, traits_.goToTitle, QString());
    if (answer.isEmpty())
        return;
    // A whole number, with blanks and a sign; anything else is no number, so
    // no answer clears a page without showing another.
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?)\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = whole.match(answer);
    if (!m.hasMatch()) {
        msgBox(QStringLiteral("Errore, devi digitare un valore numerico!"), 48, traits_.goToErrorTitle);
        return;
    }
    QString digits = m.captured(2);
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    const bool negative = m.captured(1) == QLatin1String("-") && digits != QLatin1String("0");
    if (negative || digits == QLatin1String("0")) {
        msgBox(QStringLiteral("Errore, il numero deve essere positivo!"), 48, traits_.goToErrorTitle);
        return;
    }
    if (digits.size() > 4 || digits.toInt() > traits_.goToLast) {
        msgBox(traits_.goToTooHigh, 48, traits_.goToErrorTitle);
        return;
    }
    JumpToPage(digits.toInt() + traits_.pageOffset);
}

// --- keywords and the return ---

void BookWindow::rememberPage()
{
    SharedState& s = state();
    s.PageTail = Label6->caption().right(4);
    s.ReturnPage = s.PageTail.toText().left(2);
}

void BookWindow::followKeyword(Label* keyword, int target)
{
    rememberPage();
    JumpToPage(target);
    keyword->setVisible(false);
    Image5->setVisible(true);
    state().KeywordJumped = "True";
}

void BookWindow::returnToLinkedPage()
{
    Image5->setVisible(false);
    ShowRememberedPage();
}

void BookWindow::ShowRememberedPage()
{
    ResetButtonsForward();
    MarkButtonsBack();
    ClearPageItems();
    Picture2->setVisible(true);
    Image22->setVisible(true);
    const QString page = state().ReturnPage.toText();
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d+\\s*$"));
    if (page == traits_.coverHeader.right(4).left(2)) {
        closeOrCover();
        button(1)->setVisible(true);
    } else if (page == book().pages.front().header.right(4).left(2)) {
        showPage(2);
    } else if (whole.match(page).hasMatch() && page.trimmed().toInt() >= 1 &&
               page.trimmed().toInt() <= traits_.lastButton - 2) {
        showPage(page.trimmed().toInt() + 2);
    } else if (page == book().pages.back().header.right(4).left(2)) {
        // The back cover is still on display: its buttons come back.
        button(traits_.lastButton - 1)->setVisible(false);
        button(traits_.lastButton)->setVisible(true);
        button(traits_.closeButton)->setVisible(true);
    }
}

// --- the term search ---

QString BookWindow::quotedTerm() const { return '"' + state().SearchTerm.toText() + '"'; }

bool BookWindow::onBackCover() const { return Label2->caption() == book().pages.back().title; }

bool BookWindow::checkPage()
{
    SharedState& s = state();
    const QString term = s.SearchTerm.toText();
    bool hit = false;
    for (const BookTraits::Searched& where : traits_.searched) {
        auto* l = dynamic_cast<Label*>(item(where.label));
        const int at = l ? int(l->caption().indexOf(term)) + 1 : 0;
        s.*(where.hit) = at;
        hit = hit || at != 0;
    }
    return hit;
}

void BookWindow::startSearch()
{
    SharedState& s = state();
    // A new search replaces one that is running.
    Timer3->setEnabled(false);
    Timer4->setEnabled(false);
    Timer5->setEnabled(false);
    s.BookSearchRunning = QString();
    rememberPage();
    const QString lb = lineBreak();
    const QString term = inputBox(traits_.searchPrompt + lb + lb + QStringLiteral("(La ricerca richiederà qualche secondo..)."),
                                  QStringLiteral("Ricerca di un termine"), QString());
    s.SearchTerm = term;
    if (term.isEmpty())
        return;
    if (checkPage()) {
        const QString question = QStringLiteral("Termine ") + quotedTerm() +
                                 QStringLiteral(" trovato in questa pagina.  Vuoi continuare con la ricerca ?");
        if (msgBox(question, 36, QStringLiteral("Ricerca")) != Yes) {
            Timer4->setEnabled(false);
            return;
        }
        Timer5->setEnabled(true);
        Timer4->setEnabled(false);
        s.BookSearchRunning = "True";
    }
    JumpToPage(2);
    Timer3->setEnabled(true);
}

void BookWindow::searchStep()
{
    if (onBackCover()) { // the reader went on to the last page himself
        Timer3->setEnabled(false);
        searchEnd(traits_.notFoundOnLastPageCode);
        return;
    }
    const int page = pageOfTitle(Label2->caption());
    if (page >= 0 && page + traits_.pageOffset + 1 <= traits_.lastButton)
        showPage(page + traits_.pageOffset + 1);
    else if (page < 0 && Label6->caption() == traits_.coverHeader)
        showPage(2);
    Timer4->setEnabled(true);
    Timer3->setEnabled(false);
}

void BookWindow::searchCheck()
{
    SharedState& s = state();
    if (checkPage()) {
        const QString question = QStringLiteral("Termine ") + quotedTerm() +
                                 QStringLiteral(" trovato in questa pagina.  Vuoi continuare con la ricerca ?");
        const int answer = msgBox(question, 36, QStringLiteral("Ricerca"));
        if (answer != Yes) {
            Timer4->setEnabled(false);
            s.BookSearchRunning = QString(); // the search ends here
            return;
        }
        s.BookSearchRunning = "True";
        if (onBackCover()) {
            searchEnd();
            return;
        }
        Timer5->setEnabled(true);
        Timer4->setEnabled(false);
        return;
    }
    const bool firstPage = traits_.searchEndsOnFirstPage && Label2->caption() == book().pages.front().title;
    if (!onBackCover() && !firstPage) {
        Timer3->setEnabled(true);
        Timer4->setEnabled(false);
        return;
    }
    searchEnd(firstPage ? 48 : traits_.notFoundOnLastPageCode);
}

void BookWindow::searchEnd(int notFoundCode)
{
    SharedState& s = state();
    ShowRememberedPage();
    if (s.BookSearchRunning == "True")
        msgBox(QStringLiteral("Altri termini ") + quotedTerm() + traits_.noMoreFound, 64, QStringLiteral("Ricerca"));
    else
        msgBox(QStringLiteral("Termine ") + quotedTerm() + traits_.notFound, notFoundCode, QStringLiteral("Ricerca"));
    Timer5->setEnabled(false);
    s.BookSearchRunning = QString();
    Timer4->setEnabled(false);
}

// --- the newspaper article ---

void BookWindow::articleLink()
{
    SharedState& s = state();
    Trap trap([] {
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione NuvreloDemo."), 16,
               QStringLiteral("Collegamento"));
    });
    QString prompt;
    trap([&] {
        const QString lb = lineBreak();
        prompt = QStringLiteral("Vuoi attivare il collegamento ad articoli del giornale tervaldo su Internet ?   ") + lb +
                 QStringLiteral("                   * L'operazione richiederà qualche secondo..") + lb + lb +
                 QStringLiteral("   (Premere No per lanciare il collegamento al giornale non in linea).") + lb + lb;
    });
    int answer = 0;
    trap([&] { answer = msgBox(prompt, 35, QStringLiteral("Collegamento ad Internet")); });
    const QString title = Label2->caption();
    if (answer == No) {
        using newspaper::News1;
        trap([] { screen().setMousePointer(11); });
        trap([] { unloadForm<News1>(); });
        trap([] { form<News1>(); });
        trap([] { form<News1>().show(); });
        for (const BookTraits::Article& a : traits_.articles)
            trap([&] {
                if (a.title == title)
                    s.ArticleNumber = a.number;
            });
    } else if (answer == Yes) {
        for (const BookTraits::Article& a : traits_.articles)
            trap([&] {
                if (a.title == title)
                    browser().navigate(app::ArticlePageAddress(a.number), true);
            });
    }
}

} // namespace vt::books
