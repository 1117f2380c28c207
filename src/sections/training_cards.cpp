/*
 * Builds the catalogue of training cards and looks cards up by name. The Body cards are read as
 * they stand, and each Fit card is derived from the Body card with the same level, sex, days and
 * equipment. The derivation uses an ordered rule table for repetitions, a circuit count by level
 * and optional exceptions for single cards. Names in the content are checked against the generated
 * keys first, so an entry that matches no card is reported. Lookups then go to a record that is
 * built once and kept.
 */
#include "sections/training_cards.h"
#include "platform/content.h"
#include <QRegularExpression>
#include <optional>
#include <set>

namespace vt::sections {

// The name is also the key in the JSON content and in the card map, so a change here breaks both.
// An expert man's Fit card for 3 days in the gym is FitnessCardFitExpM3Palestra.
QString fitnessCardName(const FitnessCardKey& key)
{
    return QStringLiteral("FitnessCard") + (key.fit ? "Fit" : "Body") + (key.expert ? "Exp" : "Amat") +
           (key.male ? "M" : "F") + QString::number(key.perWeek) + key.equipment;
}

// Uses find on the shared map, so asking for an unknown name adds nothing to it.
QStringList fitnessCardLines(const QString& name)
{
    const auto& cards = content::trainingCards().cards;
    const auto found = cards.find(name);
    return found == cards.end() ? QStringList{} : found->second;
}

// The loops give 2 x 2 x 2 x 4 x 5 = 160 keys. The outermost loop starts with false, which puts
// the Body keys first.
std::vector<FitnessCardKey> fitnessCardKeys()
{
    std::vector<FitnessCardKey> keys;
    for (const bool fit : {false, true})
        for (const bool expert : {false, true})
            for (const bool male : {false, true})
                for (int perWeek = 2; perWeek <= 5; ++perWeek)
                    for (const char* equipment : {"ManBil", "Bilancere", "Manubri", "Nessuno", "Palestra"})
                        keys.push_back({fit, expert, male, perWeek, QString::fromLatin1(equipment)});
    return keys;
}

} // namespace vt::sections

namespace vt::content {

namespace {

using sections::FitnessCardKey;

// One row of the Fit repetitions: the first row whose conditions hold gives
// the repetitions of a figure, by level or from the Body figure.
struct RepetitionRule {
    QStringList words, equipment; // no words: any exercise; no equipment: any
    QString sex;                  // "F", "M" or any
    std::set<int> days;           // workouts a week, or any
    int amateur = 0, expert = 0;
    std::optional<int> lessThanBody; // the Body repetitions less this many
    // The row itself is kept so that a failure found while applying the rule can still point to
    // its place in the content.
    Value at;
};

// An empty optional or map means that the card follows the general rules on that point.
struct FitException {
    std::optional<QStringList> lines; // the whole text, for cards that move lines or groups
    std::optional<int> circuit;
    std::map<QString, QString> figures; // "line.n" (both from 1) -> the figure
    std::map<int, QString> replace;     // line (from 1) -> the whole line
};

// Group 1 is the number before the x and group 2 the one after it: "3x12" captures 3 and 12. Only
// the second is used for the Fit figure.
const QRegularExpression& figurePattern()
{
    static const QRegularExpression p(QStringLiteral("(\\d+)x(\\d+)"));
    return p;
}

// The item a figure belongs to: the text between the separators around it.
QString itemAround(const QString& line, qsizetype start, qsizetype end)
{
    static const QStringList separators = {QStringLiteral(", "), QStringLiteral("- "), QStringLiteral(" e ")};
    qsizetype from = 0, to = line.size();
    for (const QString& s : separators) {
        // A figure at the start of the line has nothing before it, and a negative position would
        // make lastIndexOf search from the end of the line.
        const qsizetype before = start > 0 ? line.lastIndexOf(s, start - 1) : -1;
        if (before >= 0 && before + s.size() <= start)
            from = std::max(from, before + s.size());
        const qsizetype after = line.indexOf(s, end);
        if (after >= 0)
            to = std::min(to, after);
    }
    // The nearest separator on each side wins. In "Panca 3x10, Squat 4x12 e Curl 2x15" the figure
    // 4x12 gives "Squat 4x12", so the rules' words are compared with that exercise alone.
    return line.mid(from, to - from);
}

std::vector<RepetitionRule> readRules(const Value& list)
{
    std::vector<RepetitionRule> rules;
    for (const Value& row : list.items()) {
        RepetitionRule r{.at = row};
        const QStringList keys = row.keys();
        r.words = row["words"].lines();
        // Optional conditions are read only when their key is present; the empty defaults then
        // mean any equipment, any sex and any number of days.
        if (keys.contains("equipment"))
            r.equipment = row["equipment"].lines();
        if (keys.contains("sex"))
            r.sex = row["sex"].text();
        if (keys.contains("days"))
            for (const Value& d : row["days"].items())
                r.days.insert(d.number());
        // A row gives its repetitions in one of two ways: relative to the Body figure, or as two
        // fixed numbers by level. With "body" present, "Amat" and "Exp" are not read.
        if (keys.contains("body")) {
            r.lessThanBody = row["body"].number();
        } else {
            r.amateur = row["Amat"].number();
            r.expert = row["Exp"].number();
        }
        rules.push_back(std::move(r));
    }
    return rules;
}

FitException readException(const Value& v)
{
    FitException e;
    const QStringList keys = v.keys();
    // Unknown keys are refused before anything is read, so a misspelt key cannot pass unnoticed
    // and leave the card on the general rules.
    for (const QString& k : keys)
        if (!QStringList{"lines", "circuit", "figures", "replace"}.contains(k))
            v[k].fail(QStringLiteral("not a card exception"));
    if (keys.contains("lines"))
        e.lines = v["lines"].lines();
    if (keys.contains("circuit"))
        e.circuit = v["circuit"].number();
    if (keys.contains("figures"))
        for (const QString& at : v["figures"].keys())
            e.figures[at] = v["figures"][at].text();
    if (keys.contains("replace"))
        for (const QString& at : v["replace"].keys()) {
            bool ok = false;
            // Line numbers count from 1, as in the figure places. Whether the line exists in the
            // card is checked later, in fitFromBody, where the Body lines are known.
            const int line = at.toInt(&ok);
            if (!ok || line < 1)
                v["replace"][at].fail(QStringLiteral("not a line number"));
            e.replace[line] = v["replace"][at].text();
        }
    return e;
}

// The rules are tried in file order and the first that fits decides, so narrow rows must stand
// before general ones. Within a row the conditions must all hold, while one matching word is
// enough.
int fitRepetitions(const std::vector<RepetitionRule>& rules, const FitnessCardKey& key, const QString& item,
                   int bodyRepetitions)
{
    for (const RepetitionRule& r : rules) {
        if (!r.equipment.isEmpty() && !r.equipment.contains(key.equipment))
            continue;
        if (!r.sex.isEmpty() && r.sex != (key.male ? "M" : "F"))
            continue;
        if (!r.days.empty() && !r.days.count(key.perWeek))
            continue;
        if (!r.words.isEmpty() &&
            std::none_of(r.words.begin(), r.words.end(), [&](const QString& w) { return item.contains(w); }))
            continue;
        // The optional is tested for presence, not for its number, so "body" with 0 keeps the Body
        // repetitions. With 2, a Body figure of 12 becomes 10; zero or less is a failure.
        const int reps = r.lessThanBody ? bodyRepetitions - *r.lessThanBody : key.expert ? r.expert : r.amateur;
        if (reps <= 0)
            r.at.fail(QStringLiteral("no repetitions for \"%1\"").arg(item));
        return reps;
    }
    // A figure that no row covers stops the reading instead of giving a card with a missing
    // number.
    throw Failure(QStringLiteral("content training_cards.json: no repetitions for \"%1\"").arg(item).toStdString());
}

// The Fit card from its Body twin: the circuit phrase after each warm-up, one
// set per figure, then the card's own figures and lines.
QStringList fitFromBody(const QStringList& body, const FitnessCardKey& key, const std::vector<RepetitionRule>& rules,
                        int circuit, const FitException& e, const Value& at)
{
    // A card with its own full text ignores the circuit, the rules and its other exceptions, and
    // the checks at the end are not reached either.
    if (e.lines)
        return *e.lines;
    std::set<QString> used;
    QStringList out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QString& line = body[i];
        QString fit;
        qsizetype from = 0;
        int n = 0;
        for (auto it = figurePattern().globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Places are counted from 1 for both line and figure: "3.2" is the second figure on
            // the third line. An exception's figure at that place is taken as written, without
            // asking the rules.
            const QString place = QStringLiteral("%1.%2").arg(i + 1).arg(++n);
            QString figure;
            if (const auto own = e.figures.find(place); own != e.figures.end()) {
                figure = own->second;
                used.insert(place);
            } else {
                const QString item = itemAround(line, m.capturedStart(), m.capturedEnd());
                figure = QStringLiteral("1x%1").arg(fitRepetitions(rules, key, item, m.captured(2).toInt()));
            }
            // Copies the text since the previous figure and then the new figure. Positions always
            // refer to the untouched Body line, so a new figure of another length does not shift
            // the next one.
            fit += line.mid(from, m.capturedStart() - from) + figure;
            from = m.capturedEnd();
        }
        // The rest after the last figure; for a line without figures this is the whole line.
        fit += line.mid(from);
        static const QString warmUp = QStringLiteral("riscaldamento");
        // Only the first lower-case match in a line gets the phrase. With a circuit of 3 it reads
        // "riscaldamento, poi circuito 3 volte".
        if (const qsizetype w = fit.indexOf(warmUp); w >= 0)
            fit.insert(w + warmUp.size(), QStringLiteral(", poi circuito %1 volte").arg(circuit));
        // The replacement comes last and overrides the work above. The figures of the Body line
        // have been through the rules by then, so they need a matching rule or exception even on a
        // replaced line.
        if (const auto own = e.replace.find(int(i + 1)); own != e.replace.end())
            fit = own->second;
        out << fit;
    }
    // An exception that was never applied points to a figure the Body card does not have, which
    // would otherwise go unnoticed after a change to that card.
    for (const auto& [place, figure] : e.figures)
        if (!used.count(place))
            at["figures"][place].fail(QStringLiteral("no such figure in the twin"));
    for (const auto& [line, text] : e.replace)
        if (line > body.size())
            at["replace"][QString::number(line)].fail(QStringLiteral("no such line in the twin"));
    return out;
}

} // namespace

const TrainingCards& trainingCards()
{
    static const TrainingCards record = readTrainingCards(Value::file(QStringLiteral("training_cards")));
    return record;
}

TrainingCards readTrainingCards(const Value& f)
{
    const Value body = f["body"];
    const Value fit = f["fit"];
    const Value exceptions = fit["cards"];
    // Two sets, because a Body name among the Fit exceptions is as wrong as an unknown name, and
    // the other way round.
    std::set<QString> bodyNames, fitNames;
    for (const FitnessCardKey& key : sections::fitnessCardKeys())
        (key.fit ? fitNames : bodyNames).insert(sections::fitnessCardName(key));
    for (const QString& name : body.keys())
        if (!bodyNames.count(name))
            body[name].fail(QStringLiteral("no such card"));
    std::map<QString, FitException> own;
    for (const QString& name : exceptions.keys()) {
        if (!fitNames.count(name))
            exceptions[name].fail(QStringLiteral("no such card"));
        own[name] = readException(exceptions[name]);
    }
    const std::vector<RepetitionRule> rules = readRules(fit["repetitions"]);
    const int amateurCircuit = fit["circuit"]["Amat"].number();
    const int expertCircuit = fit["circuit"]["Exp"].number();

    TrainingCards t;
    // The key is a copy on purpose: the same object names the Body card first and, with fit
    // switched on, its twin.
    for (FitnessCardKey key : sections::fitnessCardKeys()) {
        if (key.fit)
            continue;
        const QString bodyName = sections::fitnessCardName(key);
        const QStringList lines = body[bodyName].lines();
        t.cards[bodyName] = lines;
        key.fit = true;
        const QString fitName = sections::fitnessCardName(key);
        // For a card without exceptions, operator[] adds an empty one, which changes nothing in
        // the result.
        const FitException& e = own[fitName];
        const int circuit = e.circuit.value_or(key.expert ? expertCircuit : amateurCircuit);
        // Failures are reported at the card's own entry where it has one, otherwise at the whole
        // exceptions node.
        const Value at = exceptions.keys().contains(fitName) ? exceptions[fitName] : exceptions;
        t.cards[fitName] = fitFromBody(lines, key, rules, circuit, e, at);
    }
    return t;
}

} // namespace vt::content
