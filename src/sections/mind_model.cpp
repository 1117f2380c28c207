/*
 * Turns the ticked events of the stress table into a score, an advice number, a formula number and
 * a short letter code. evaluate first reduces the ticks to one letter per group, adds up the
 * scores of those groups, and only then lets adviceFor and formulaFor choose from the total and
 * the letters. The same reduction serves refill, so a stored code and a fresh evaluation follow
 * one rule.
 */
#include "mind_model.h"

namespace vt::sections::mind {

// The five scores add up to 20 + 100 + 55 + 35 + 45 = 255, which is OutOfNorm; a changed score
// needs that constant changed with it.
const std::array<Group, 5>& groups()
{
    static const std::array<Group, 5> g{{
        {"Frame6", 20, "ABCD"},
        {"Frame8", 100, "EFGH"},
        {"Frame5", 55, "ILM"},
        {"Frame7", 35, "NOPQR"},
        {"Frame4", 45, "STUV"},
    }};
    return g;
}

// `group` is an index into groups(), and each letter must also stand in that group's `letters`,
// because evaluate finds the score through this table and the code through the other.
const std::array<Item, 20>& items()
{
    static const std::array<Item, 20> i{{
        {'A', "Option13", "Andare in vacanza", 0},
        {'B', "Option14", "Ricevere riconoscimenti", 0},
        {'C', "Option22", "Piccoli problemi personali", 0},
        {'D', "Option15", "Preparare una festa", 0},
        {'E', "Option10", "Problemi di salute", 1},
        {'F', "Option1", "Rapporto scorretto con il cibo", 1},
        {'G', "Option11", "Lutti e disgrazie", 1},
        {'H', "Option18", "Gravi problemi sociali", 1},
        {'I', "Option23", "Sposarsi o divorziare", 2},
        {'L', "Option12", "Licenziamento - cambiare lavoro", 2},
        {'M', "Option24", "Salute di un familiare", 2},
        {'N', "Option21", "Cambiare orario di lavoro", 3},
        {'O', "Option16", "Cambiare alimentazione", 3},
        {'P', "Option17", "Dormire poco o male", 3},
        {'Q', "Option19", "Contrarre piccoli debiti", 3},
        {'R', "Option25", "Vendere o acquistare beni", 3},
        {'S', "Option9", "Cambiare stile di vita", 4},
        {'T', "Option7", "Qualche dolore o trauma", 4},
        {'U', "Option8", "Andare in pensione", 4},
        {'V', "Option20", "Litigare seriamente - guerre", 4},
    }};
    return i;
}

const Item* itemOf(char letter)
{
    for (const Item& i : items())
        if (i.letter == letter)
            return &i;
    return nullptr;
}

namespace {

// Per group, the first of its letters found in the text: the code in group order.
QString firstPerGroup(const QString& text)
{
    // The order of the groups and their letters decides, not that of the text: "FEB" gives "BE",
    // as B belongs to the first group and E is tried before F.
    QString code;
    for (const Group& g : groups())
        for (const char* l = g.letters; *l; ++l)
            if (text.contains(QLatin1Char(*l))) {
                code += QLatin1Char(*l);
                break;
            }
    return code;
}

} // namespace

// For example, score 155 with "EL" sets 3 (dismissal), then 4 (above 135), then 6 (health above
// 89), and 6 is returned. Moving a rule therefore changes the outcome.
int adviceFor(int score, const QString& ticked)
{
    auto has = [&](char l) { return ticked.contains(QLatin1Char(l)); };
    const bool pain = has('T'), health = has('E'), grief = has('G'), retiring = has('U'), dismissal = has('L');
    // Every rule that holds replaces the earlier one: the last decides.
    int advice = 0;
    if (!pain && score < 45)
        advice = 1;
    if (!health && !grief && score > 44)
        advice = 2;
    if ((retiring || dismissal) && score > 44)
        advice = 3;
    if (score > 135)
        advice = 4;
    if (!health && !pain && score > 89)
        advice = 5;
    if (health && score > 89)
        advice = 6;
    if (grief)
        advice = 7;
    if (grief && score > 110)
        advice = 8;
    if ((health && score < 110) || (pain && score < 60))
        advice = 9;
    return advice;
}

// Up to 55 gives formula 3, 56 to 75 gives 1, and 76 or more gives 2.
int formulaFor(int score)
{
    if (score < 56)
        return 3;
    return score < 76 ? 1 : 2;
}

Evaluation evaluate(const QString& ticked, bool skipHints)
{
    Evaluation e;
    e.code = firstPerGroup(ticked);
    if (e.code.isEmpty()) {
        if (!skipHints)
            return e; // Forgotten
        // With no letters the loop adds nothing, so the score stays 10, which leads to advice 1
        // and formula 3.
        e.score = 10;
    }
    // itemOf may be dereferenced unchecked because the code holds only letters taken from
    // groups(), each of which has its item.
    for (const QChar c : e.code)
        e.score += groups()[size_t(itemOf(char(c.unicode()))->group)].score;
    // Only all five groups together reach this total. The result keeps its score and code, but
    // advice and formula stay 0.
    if (e.score == OutOfNorm) {
        e.outcome = Evaluation::Rejected;
        return e;
    }
    e.outcome = Evaluation::Accepted;
    e.advice = adviceFor(e.score, e.code);
    e.formula = formulaFor(e.score);
    e.positiveCard = e.score > 135 || e.code.contains(QLatin1Char('G'));
    return e;
}

QString refill(const QString& code) { return firstPerGroup(code); }

} // namespace vt::sections::mind
