/*
 * Fills two records of texts from named content files and hands out const references to them. Each
 * accessor builds its record in a lambda that initialises a function-local static, so the first
 * call does the reading and later calls return the finished record.
 */
#include "panel_content.h"
#include "platform/content.h"

namespace vt::content {

const Panel& panel()
{
    // If building throws, the static stays uninitialised and the next call tries again.
    static const Panel record = [] {
        const Value f = Value::file(QStringLiteral("panel"));
        Panel p;
        const Value help = f["help"];
        // Matched to Help's fields by position; all are QStringList, so a swap would compile and
        // show the wrong page.
        p.help = {help["Inizio"].lines(),      help["Comandi (in breve)"].lines(), help["Finalità"].lines(),
                  help["Significato"].lines(), help["Premessa"].lines(),           help["Benessere"].lines(),
                  help["Passività"].lines()};
        p.welcome = f["welcome"].lines();
        p.zoom = {f["zoom"]["first"].lines(), f["zoom"]["rest"].lines<2>()};
        p.interest = {f["interest"]["Si"].lines(), f["interest"]["No"].lines(), f["interest"]["Poco"].lines()};
        p.visualisation = {f["visualisation"]["Label2"].lines(), f["visualisation"]["Label3"].lines()};
        const Value mood = f["mood"];
        // The file's keys become the map's keys and have to be spelled as moodKey builds them,
        // such as "ac".
        for (const QString& key : mood.keys())
            p.mood[key] = mood[key].lines<3>();
        return p;
    }();
    return record;
}

const Intro& intro()
{
    static const Intro record = [] {
        const Value f = Value::file(QStringLiteral("intro"));
        Intro in;
        // Also by position: the first four members are all QString.
        for (const Value& page : f["help"].items())
            in.help.push_back({page["item"].text(), page["title"].text(), page["more"].text(), page["link"].text(),
                               page["lines"].lines()});
        for (const Value& row : f["articles"].items())
            in.articles.push_back({row["titles"].lines(), row["article"].number()});
        in.apri = f["apri"].lines();
        in.numberHint = f["numberHint"].lines();
        in.prism = f["prism"].lines();
        in.components = f["components"].lines();
        in.continuation = f["continue"].lines();
        in.patience = f["patience"].lines();
        in.maximsHint = f["maximsHint"].lines();
        in.secondSi = f["secondSi"].lines();
        in.secondNo = f["secondNo"].lines();
        in.secondPoco = f["secondPoco"].lines();
        in.thirdSi = f["thirdSi"].lines();
        in.thirdNo = f["thirdNo"].lines();
        in.thirdPoco = f["thirdPoco"].lines();
        return in;
    }();
    return record;
}

} // namespace vt::content
