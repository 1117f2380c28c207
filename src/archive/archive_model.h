#pragma once
// The archive's records without widgets: the twelve fields and their card
// boxes, each archive's file, table and field names, the field-name check,
// the search criterion (always a bound value) and the numbers of the card.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace vt::archive {

enum class ArchiveKind { Agenda, Books, Discs, Videos };

struct ArchiveField {
    const char* column; // the table's name
    int box;            // Text1 .. Text12 of the card
    bool numeric;
};
// In the table's order: Numero, Titolo, Sottotitolo, Anno, Paese, Autore,
// Indirizzo, Editore, Commento, Data, Aggiornamento, Prezzo.
const std::vector<ArchiveField>& archiveFields();
const ArchiveField* fieldByColumn(const QString& column); // exact name, null when none

// A field's greatest length in an archive's table, as its field help tells
// it (0: none). The other archives' names have their own: Via, Complesso and
// Regista 60 where Sottotitolo is 90, Web Internet 60 where Commento is 200;
// the agenda's Cap. takes a postcode's digits.
int fieldLimit(ArchiveKind k, const QString& column);
// The agenda keeps its postcode in the Anno column, as text of digits.
bool isPostcode(ArchiveKind k, const QString& column);

// The database file (without extension) and the table of each archive.
QString archiveDatabase(ArchiveKind k);
QString archiveTable(ArchiveKind k);
// The kind from the card-kind caption ("Scheda", "Testo", "Disco", "Video").
std::optional<ArchiveKind> kindOfCaption(const QString& caption);

// The names the search and sort pages list, in their order.
QStringList displayNames(ArchiveKind k);
// A listed or typed name as the table's field name: the other archives'
// names map to the fields that hold them ("Nome" Titolo, "Cap" Anno ...);
// any other name comes back unchanged. Case is ignored.
QString columnOfDisplayName(const QString& name);

// The check of an upper-cased field name: "ANNO DI PUBBLICAZIONE" is ANNO,
// "LUOGO DI NASCITA" is DATA; the table's field name when accepted.
std::optional<QString> checkedFieldName(const QString& upper);

// The criterion of a search: SQL over the fixed field name with one "?"
// and the value bound to it. Text fields match when they contain the value
// (case ignored; a doubled apostrophe counts as one); Prezzo, Numero and
// Anno match a number written with a point. None when a number is asked
// and the value is none.
struct Criterion {
    QString where;
    QVariant value;
};
// A postcode matches its digits exactly, as text.
std::optional<Criterion> searchCriterion(const QString& column, const QString& typed, bool postcode = false);

// A typed query, parsed and never pasted into SQL: an optional
// "Select * From <table> where ", a bracketed field of the twelve, "<", "="
// or ">", a number with a point or a text in apostrophes (a doubled
// apostrophe inside it is one), an optional "order by [field]". Case of the
// words is ignored. None for anything else.
struct ArchiveQuery {
    QString where; // over the fixed field name, with one "?"
    QVariant value;
    QString order; // the quoted field name, or empty
};
std::optional<ArchiveQuery> parseArchiveQuery(const QString& typed, const QString& table);

// The price rounded down to a whole number, as the card writes it; none when
// the text is no number.
std::optional<QString> wholePrice(const QString& text);
// Change of currency at a rate: above 1000 the price is divided, else multiplied.
double changedCurrency(double price, double rate);

// A card number as the card shows it: decimal comma, no thousands marks. A
// stored value that is no finite number shows as what it is ("Inf"), never
// as a number the next save would store.
QString cardNumber(double v);
// A card box's number (decimal comma; full stops ignored); none for anything else.
std::optional<double> readCardNumber(const QString& text);
// Whether a number fits its numeric field: finite, its whole part written
// (sign included) in no more characters than the field holds, so that a
// price keeps at most ten before its decimals.
bool fitsField(ArchiveKind k, const QString& column, double v);

} // namespace vt::archive
