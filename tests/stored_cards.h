#pragma once
// The user cards as Dati.sqlite holds them, read back for a test.
#include "platform/data.h"
#include <QString>
#include <map>

namespace vt::test {

using Card = std::map<QString, QString>;
using Cards = std::map<QString, Card>; // by card number

inline Cards storedCards()
{
    data::RecordSource rs;
    rs.setRecordSource("Utente");
    rs.refresh();
    Cards out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Card c;
        for (const QString& column : data::userCardColumns())
            c[column] = rs.field(column).toText();
        out[c.at("Numero")] = c;
    }
    return out;
}

} // namespace vt::test
