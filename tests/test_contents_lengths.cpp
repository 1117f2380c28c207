// The help and text pages against the length or the number of lines the work gives each.
#include "archive/archive_help_content.h"
#include "biorhythm/biorhythm_content.h"
#include "disc/disc_texts_content.h"
#include "panel/panel_content.h"
#include "sections/body_content.h"
#include "sections/fitness_content.h"
#include "sections/mind_content.h"
#include "sections/mind_exercise_content.h"
#include "sections/soul_content.h"
#include "sections/soul_empowerment_content.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace vt;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A page's text as it is shown: its lines joined by the run's line break.
QString shown(const QStringList& lines) { return lines.join(CRLF); }
int shownLength(const QStringList& lines) { return int(shown(lines).size()); }

void expectNear(const QString& page, int length, int figure)
{
    // "About" a figure: within 15 % of it.
    EXPECT_LE(std::abs(length - figure), figure * 15 / 100)
        << page.toStdString() << ": " << length << " characters for about " << figure;
}

// The lines of the help page with this title, from any section's list of pages.
template <class Pages>
QStringList linesOf(const Pages& pages, const char* title)
{
    for (const auto& p : pages)
        if (p.title == QString::fromUtf8(title))
            return p.lines;
    ADD_FAILURE() << "no page " << title;
    return {};
}

QStringList soulEmpowermentPage(const char* item)
{
    const auto& help = content::soulEmpowerment().help;
    const auto it = help.find(QString::fromUtf8(item));
    if (it == help.end()) {
        ADD_FAILURE() << "no page " << item;
        return {};
    }
    return it->second.lines;
}

QString archivePage(const char* title)
{
    for (const content::ArchiveHelpPage& p : content::archiveHelp())
        if (p.title == QString::fromUtf8(title)) {
            QString t = shown(p.paragraphs) + p.appended;
            for (const QString& a : p.after)
                t += CRLF + a;
            return t;
        }
    ADD_FAILURE() << "no page " << title;
    return {};
}

} // namespace

TEST(HelpPageLengths, EachFitnessPageRunsToAboutItsFigure)
{
    const std::pair<const char*, int> figures[] = {
        {"Corpo e fitness", 1150}, {"Body building (potenziamento)", 1380}, {"Allenamento", 1230},
        {"Fitness", 1230},         {"Modi di esercizio", 1240},             {"Dispendio energetico", 1130},
        {"Attività adatta", 1260},
    };
    const auto& pages = content::fitness().help;
    ASSERT_EQ(pages.size(), std::size(figures));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].title, QString::fromUtf8(figures[i].first));
        expectNear(pages[i].title, shownLength(pages[i].lines), figures[i].second);
    }
}

TEST(HelpPageLengths, EachPageWithAGivenLengthRunsToIt)
{
    // Pages whose length the work gives in characters, as they are shown. The guided tour shows
    // several of them too, with the same length.
    struct Page {
        const char* name;
        std::function<QString()> text;
        int figure;
    } const pages[] = {
        {"Pannello: Finalità", [] { return shown(content::panel().help.finalita); }, 1021},
        {"Introduzione: le tre componenti", [] { return shown(content::intro().components); }, 718},
        {"Corpo: Vitamine e minerali", [] { return shown(linesOf(content::body().help, "Vitamine e minerali")); }, 1043},
        {"Corpo: Colesterolo ed antiossidanti",
         [] { return shown(linesOf(content::body().help, "Colesterolo ed antiossidanti")); }, 1446},
        {"Fitness: Fitness", [] { return shown(linesOf(content::fitness().help, "Fitness")); }, 1231},
        {"Mente: Stress", [] { return shown(linesOf(content::mind().help, "Stress")); }, 1352},
        {"Esercizio: Memoria", [] { return shown(linesOf(content::mindExercise().help, "Memoria")); }, 1270},
        {"Anima: Anima (paragrafo)", [] { return shown(linesOf(content::soul().help, "Anima (paragrafo)")); }, 1179},
        {"Potenziamento: Felicità", [] { return shown(soulEmpowermentPage("mnuFelicità")); }, 1265},
        {"Archivio: Modi di stampa", [] { return archivePage("Modi di stampa"); }, 1027},
    };
    for (const Page& p : pages) {
        // Our own wording of a page the work gives by its subject: within a twentieth of its length.
        const int n = int(p.text().size());
        EXPECT_LE(std::abs(n - p.figure), p.figure / 20) << p.name << ": " << n << " characters for " << p.figure;
    }
    // The disc-texts window's pages, within a tenth of theirs.
    const std::map<QString, int> disc = {
        {"Canzoni", 1035},          {"Virtù delle canzoni", 1138}, {"Musicisti celebri", 1022},
        {"Composizione", 1016},     {"Parte letteraria", 1019},    {"Canto", 1021},
        {"Interpretazione", 1081},
    };
    ASSERT_EQ(content::discTexts().help.size(), disc.size());
    for (const content::DiscHelpPage& p : content::discTexts().help) {
        const int n = shownLength(p.paragraphs), figure = disc.at(p.title);
        EXPECT_LE(std::abs(n - figure), figure / 10) << qPrintable(p.title) << ": " << n;
    }
    // The biorhythm panel's twelve pages run to about 950 to 1,100 characters each.
    ASSERT_EQ(content::biorhythmHelp().size(), 12u);
    for (const content::BiorhythmHelpPage& p : content::biorhythmHelp()) {
        const int n = shownLength(p.paragraphs);
        EXPECT_TRUE(n >= 950 && n <= 1100) << qPrintable(p.title) << ": " << n;
    }
}

TEST(HelpPageLengths, EachPageHasTheLinesTheWorkGivesIt)
{
    // Lines as the pieces make them, empty lines included, in the order of each Help menu.
    const auto counts = [](const auto& pages) {
        std::vector<int> n;
        for (const auto& p : pages)
            n.push_back(int(p.lines.size()));
        return n;
    };
    const auto& panel = content::panel().help;
    const auto& se = content::soulEmpowerment().help;
    std::vector<int> soulEmpowerment;
    for (const char* item : {"mnuMeditaz", "mnuFelicità", "mnuLibertà", "mnuPace", "mnuFortuna", "mnuDestino",
                             "mnuVirtù", "mnuRiposo", "mnuAnimaesi"})
        soulEmpowerment.push_back(se.count(QString::fromUtf8(item)) ? int(se.at(QString::fromUtf8(item)).lines.size()) : 0);
    const std::pair<const char*, std::pair<std::vector<int>, std::vector<int>>> sections[] = {
        {"Pannello",
         {{int(panel.inizio.size()), int(panel.comandi.size()), int(panel.finalita.size()), int(panel.significato.size()),
           int(panel.premessa.size()), int(panel.benessere.size()), int(panel.passivita.size())},
          {4, 13, 3, 4, 5, 4, 5}}},
        {"Introduzione", {counts(content::intro().help), {7, 5, 4, 8, 6, 4, 3}}},
        {"Corpo", {counts(content::body().help), {8, 6, 15, 19, 10, 11, 6}}},
        {"Mente", {counts(content::mind().help), {6, 5, 12, 7, 5, 9, 7}}},
        // Where a page of our own wording was broken by hand inside a sentence, the label wraps it and the
        // page has that many lines fewer: "Memoria" one. The soul empowerment's pages keep the pieces their
        // quotations are built of, splits inside a word included, and so every line the work gives them.
        {"Esercizio", {counts(content::mindExercise().help), {4, 7 - 1, 4, 4, 4, 6, 6}}},
        {"Anima", {counts(content::soul().help), {7, 7, 8, 8, 4, 6, 8}}},
        {"Potenziamento", {soulEmpowerment, {7, 6, 9, 7, 5, 6, 7, 5, 12}}},
    };
    for (const auto& [name, c] : sections)
        EXPECT_EQ(c.first, c.second) << name;
    // The introduction's text on the three components: ten lines, none over 77 characters.
    const QStringList& components = content::intro().components;
    EXPECT_EQ(components.size(), 10);
    for (const QString& l : components)
        EXPECT_LE(l.size(), 77) << qPrintable(l);
}
