// The saint search's words: how an answer becomes the term, which terms the
// keyword table sends to a day, and the test of a day's text.
#include "biorhythm/saint_search.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::biorhythm;

// The two steps run as a chain: the term that saintTerm returns, not the expected one, goes into
// keywordStart, so a wrongly stripped prefix tends to break both checks of a row.
TEST(SaintSearch, AnAnswerBecomesTheTermAndItsStart)
{
    struct Case {
        const char* answer;
        // Goes to keywordStart alone, as text; the term comes out the same whatever the year.
        const char* year;
        // Lower case, compared exactly, so a blank left in front counts and turns a known name
        // into one with no start.
        const char* term;
        // Day and month with the closing slash and no year; empty when no keyword equals the term.
        const char* start;
    } const cases[] = {
        {"San Francesco", "2026", "francesco", "04/10/"},
        {"S. Francesco", "2026", "francesco", "04/10/"},
        {"S.Francesco", "2026", "francesco", "04/10/"},
        {"san francesco", "2026", "francesco", "04/10/"},
        {"FRANCESCO", "2026", "francesco", "04/10/"},
        // The blank after "San." stays; "SAN " is no prefix.
        {"San. Francesco", "2026", " francesco", ""},
        {"SAN FRANCESCO", "2026", "san francesco", ""},
        {"sAn Francesco", "2026", "san francesco", ""},
        // One removal of each kind, in order: "San." then "S." leaves "x".
        {"San.S.x", "2026", "x", ""},
        {"S. S. Chiara", "2026", " chiara", ""},
        {"Santa Chiara", "2026", "santa chiara", ""},
        {"Chiara", "2026", "chiara", "11/08/"},
        {"S. Chiara", "2026", "chiara", "11/08/"},
        {"Giacomo", "1999", "giacomo", "25/07/"},
        {"Filippo e Giacomo", "1999", "filippo e giacomo", "03/05/"},
        {"Biagio", "2026", "biagio", "03/02/"},
        {"Moscati", "2026", "moscati", "12/04/"},
        {"Giovanni", "2026", "giovanni", "27/12/"},
        {"Lucia", "2024", "lucia", "13/12/"},
        // Accents, apostrophes and full stops are part of the keyword.
        {"NATIVITÀ", "2026", "natività", "25/12/"},
        {"Natività", "2026", "natività", "25/12/"},
        {"Nativita", "2026", "nativita", ""},
        {"Francesco d'Assisi", "2026", "francesco d'assisi", "04/10/"},
        {"Maddalena de' Pazzi", "2026", "maddalena de' pazzi", "25/05/"},
        {"B.V.M. di Lourdes", "2026", "b.v.m. di lourdes", "11/02/"},
        {"Antonio ab.", "2026", "antonio ab.", "17/01/"},
        {"Festa del papà", "2026", "festa del papà", "19/03/"},
        {"Battesimo di Gesù", "2026", "battesimo di gesù", "11/01/"},
        // The movable feasts of 2015 only while 2015 is explored.
        {"Pasqua", "2015", "pasqua", "05/04/"},
        {"Pasqua", "2016", "pasqua", ""},
        {"Ceneri", "2015", "ceneri", "18/02/"},
        {"Mercoledì delle Ceneri", "2014", "mercoledì delle ceneri", ""},
        {"Domenica delle Palme", "2015", "domenica delle palme", "29/03/"},
        {"Domenica delle Palme", "2025", "domenica delle palme", ""},
        {"Divina Misericordia", "2015", "divina misericordia", "12/04/"},
        {"Divina Misericordia", "2026", "divina misericordia", ""},
        // Whole keywords only, nothing trimmed.
        {"francesco ", "2026", "francesco ", ""},
        {"frances", "2026", "frances", ""},
        {"12 maggio", "2026", "12 maggio", ""},
        {"Cecilia", "2026", "cecilia", ""},
        {"San.", "2026", "", ""},
        {"S.", "2026", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Decoding as UTF-8 makes the accented capital of "NATIVITÀ" one character, which
        // lower-cases to the one in the keyword.
        const QString term = saintTerm(QString::fromUtf8(c.answer));
        EXPECT_EQ(term, QString::fromUtf8(c.term));
        EXPECT_EQ(keywordStart(term, QString::fromUtf8(c.year)), QString::fromUtf8(c.start));
    }
}

TEST(SaintSearch, NumbersAreNoTerm)
{
    // A sign, a decimal comma and blanks around the digits still leave a number.
    for (const char* n : {"12", "2015", "-3", "1,5", " 7 "})
        EXPECT_TRUE(isNumericAnswer(QString::fromUtf8(n))) << n;
    // The raw answer is judged: "S.3" counts as words because its prefix is still on, and a lone
    // minus has no digit.
    for (const char* w : {"12 maggio", "Lucia", "S.3", "-"})
        EXPECT_FALSE(isNumericAnswer(QString::fromUtf8(w))) << w;
}

TEST(SaintSearch, TheTableKeepsItsRowsAndItsKeywordsApart)
{
    const auto& table = content::saintKeywordTable();
    // Must stop the test on failure, since front() and back() below are undefined on an empty
    // table.
    ASSERT_EQ(table.size(), 165u);
    EXPECT_EQ(table.front().start, "01/01/");
    EXPECT_EQ(table.back().start, "31/12/");
    int keywords = 0;
    // Both lists count towards the total, so a keyword moved from one to the other goes unnoticed
    // here.
    for (const content::SaintKeywordRow& r : table)
        keywords += int(r.keywords.size() + r.onlyIn2015.size());
    EXPECT_EQ(keywords, 308);
    // The plain name leads to one saint only.
    struct Plain {
        // Longer keywords may hold the same name: "antonio" leads to 13/06/, while "antonio ab."
        // leads to 17/01/.
        const char* name;
        const char* start;
    } const plain[] = {{"giacomo", "25/07/"}, {"giovanni", "27/12/"}, {"antonio", "13/06/"}, {"teresa", "15/10/"},
                       {"domenico", "08/08/"}, {"maddalena", "22/07/"}, {"caterina", "29/04/"}};
    // Asked for 2015, when the keywords of that year count too, so none of them may take over a
    // plain name.
    for (const Plain& p : plain)
        EXPECT_EQ(keywordStart(QString::fromUtf8(p.name), "2015"), p.start) << p.name;
}

TEST(SaintSearch, ADayHoldsTheTermOrItsCapitalForm)
{
    EXPECT_EQ(capitalForm("cecilia"), "Cecilia");
    EXPECT_EQ(capitalForm(QString::fromUtf8("èlia")), QString::fromUtf8("Èlia"));
    // Only the very first character is raised; here it is a blank, so the name stays lower case.
    EXPECT_EQ(capitalForm(" francesco"), " francesco");
    EXPECT_EQ(capitalForm(""), "");

    const QString day = QString::fromUtf8("S. Cecilia v.m., S.Ulberto, S.Appia");
    const SaintHit cecilia = findSaintTerm(day, "cecilia", "Cecilia");
    // The search minds case: the text has only "Cecilia", so the lower-case term gives 0, meaning
    // not there.
    EXPECT_EQ(cecilia.hit, 0);
    // Positions count from 1: "S", the full stop and the blank come first, so the capital C is the
    // fourth character.
    EXPECT_EQ(cecilia.hitCapital, 4);
    EXPECT_TRUE(cecilia.found());
    // One form is enough: "v.m." stands in the text, "V.m." does not.
    EXPECT_TRUE(findSaintTerm(day, "v.m.", "V.m.").found());
    EXPECT_FALSE(findSaintTerm(day, "ulbérto", QString::fromUtf8("Ulbérto")).found());
    // The text has a blank before a capital C, and the capital form of a term with a leading blank
    // is the term itself, so neither form matches.
    EXPECT_FALSE(findSaintTerm(day, " cecilia", " cecilia").found());
    // Answers such as "S." end as an empty term, which a plain substring search would find at the
    // start of any text.
    EXPECT_FALSE(findSaintTerm(day, "", "").found()) << "an empty term is in no text";
}
