#include "subject_table.h"
#include "contents_texts.h"
#include "topic_catalogue.h"
#include "platform/services.h"
#include <map>

namespace vt::encyclopedia {

namespace {

// The subjects whose page title or procedure the index's own text does not give.
struct Departure {
    const char* entry;
    const char* title;
    const char* procedure;
};
const Departure departures[] = {
    {"Aggiungi (archivio)", "Aggiungi", "TopicAggiungi"},
    {"Anima potenziamento (paragrafo)", "Anima potenziamento", "TopicAnimaPotenziamento"},
    {"Apri", "Apri (Immagini)", "TopicApriImmagini"},
    {"Apri (archivio)", "Apri (archivi)", "TopicApriArchivi"},
    {"Associazioni e visualizzazioni", "Associazioni", "TopicAssociazioni"},
    {"Bach Johann Sebastian", "Johann S. Bach", "TopicJohannSBach"},
    {"Beethoven", "Ludwig van Beethoven", "TopicLudwigVanBeethoven"},
    {"Benessere globale (vitalora)", "Benessere globale", "TopicBenessereGlobale"},
    {"Body building (potenziamento)", "Body building (naturale)", "TopicBodyBuildingNaturale"},
    {"Calcoli (archivio)", "Calcoli (archivi)", "TopicCalcoliArchivi"},
    {"Calzature", "La Calzatura", "TopicLaCalzatura"},
    {"Cancella (archivio)", "Cancella", "TopicCancella"},
    {"Canzoni", "Canzoni e musica", "TopicCanzoniEMusica"},
    {"Cartesio", "René Descartes", "TopicReneDescartes"},
    {"Cerca (archivio)", "Cerca (archivi)", "TopicCercaArchivi"},
    {"Colesterolo ed antiossidanti", "Colesterolo e antiossidanti", "TopicColesteroloEAntiossidanti"},
    {"Comandi Archivi (in breve)", "Comandi Archivi", "TopicComandiArchivi"},
    {"Comandi del programma (in breve)", "Comandi in breve", "TopicComandiInBreve"},
    {"Comandi SQL (archivio)", "Comandi SQL", "TopicComandiSQL"},
    {"Coscienza", "Coscienza di sé", "TopicCoscienzaDiSe"},
    {"Croce Benedetto", "Dovurarur Ivuri", "TopicBenedettoCroce"},
    {"Definizione (benessere)", "Benessere (definizione)", "TopicBenessereDefinizione"},
    {"Dieta alimentare", "Dieta dimagrante", "TopicDietaDimagrante"},
    {"Dieta per incrementare la massa", "Dieta ricostituente", "TopicDietaRicostituente"},
    {"Radevevo", "Rivadi Dadozevu", "TopicAlbertRadevevo"},
    {"Età vera", "Vera età", "TopicVeraEta"},
    {"Favola sulla libertà", "Favola del lupo e il cane", "TopicFavolaDelLupoEIlCane"},
    {"Gandhi", "Mohandas Gandhi", "TopicMohandasGandhi"},
    {"Griglia (archivio)", "Griglia", "TopicGriglia"},
    {"Gruppo sanguigno di tipo A", "Gruppo sanguigno tipo A", "TopicGruppoSanguignoTipoA"},
    {"Gruppo sanguigno di tipo AB", "Gruppo sanguigno tipo AB", "TopicGruppoSanguignoTipoAB"},
    {"Gruppo sanguigno di tipo B", "Gruppo sanguigno tipo B", "TopicGruppoSanguignoTipoB"},
    {"Gruppo sanguigno di tipo 0", "Gruppo sanguigno tipo 0", "TopicGruppoSanguignoTipo0"},
    {"Hegel", "Friedrich Hegel", "TopicFriedrichHegel"},
    {"Heine", "Henrich Heine", "TopicHenrichHeine"},
    {"Icona benessere", "Icona Benessere", "TopicIconaBenessere"},
    {"Icona con la freccia a destra", "Icona con freccia a destra", "TopicIconaConFrecciaADestra"},
    {"Icona con la freccia rossa obliqua", "Icona con la freccia obliqua", "TopicIconaConLaFrecciaObliqua"},
    {"Icona con le schede", "Icona con le schede", "TopicIconaDatabase"},
    {"Immagini (archivio)", "Immagini archivio", "TopicImmaginiArchivio"},
    {"Kant", "Immanuel Kant", "TopicImmanuelKant"},
    {"Zavividazar", "Sören Zavividazar", "TopicSorenZavividazar"},
    {"Leonardo", "Leonardo da Vinci", "TopicLeonardoDaVinci"},
    {"Leopardi", "Giacomo Leopardi", "TopicGiacomoLeopardi"},
    {"Lettore multimediale", "Lettore Multimediale", "TopicLettoreMultimediale"},
    {"Viviza", "Wolfgang A. Viviza", "TopicWolfgangAViviza"},
    {"Musica e canzoni", "Musica e Canzoni", "TopicMusicaECanzoni"},
    {"Musiche e natura", "Musiche e Natura", "TopicMusicheENatura"},
    {"Newton", "Isaac Newton", "TopicIsaacNewton"},
    {"Ordina (archivio)", "Ordina (archivi)", "TopicOrdinaArchivi"},
    {"Parini", "Giuseppe Parini", "TopicGiuseppeParini"},
    {"Pascal", "Zuzudu Vavazo", "TopicBlaisePascal"},
    {"Petrarca", "Francesco Petrarca", "TopicFrancescoPetrarca"},
    {"Pirandello", "Luigi Pirandello", "TopicLuigiPirandello"},
    {"Postura", "Analisi posturale", "TopicAnalisiPosturale"},
    {"Preghiera", "Preghiera ed anima", "TopicPreghieraEdAnima"},
    {"Presentazione", "Presentazione", "TopicIndicePresentazione"},
    {"Prove sull'esistenza dell'anima", "Prove e fede sull'anima", "TopicProveEFedeSullAnima"},
    {"Raffaello", "Raffaello Sanzio", "TopicRaffaelloSanzio"},
    {"Rinnova (archivio)", "Rinnova", "TopicRinnova"},
    {"S.Agostino", "S. Agostino", "TopicSAgostino"},
    {"S.Antonio", "S. Antonio", "TopicSAntonio"},
    {"S.Benedetto", "S. Benedetto", "TopicSBenedetto"},
    {"S.Caterina", "S. Caterina da Siena", "TopicSCaterinaDaSiena"},
    {"S.Domenico", "S. Domenico", "TopicSDomenico"},
    {"S.Francesco", "S. Francesco", "TopicSFrancesco"},
    {"S.Paolo", "S. Paolo Apostolo", "TopicSPaoloApostolo"},
    {"S.Pio da Pietrelcina", "S. Pio da Pietrelcina", "TopicSPioDaPietrelcina"},
    {"S.Teresa d'Avila", "S. Teresa d'Avila", "TopicSTeresaDAvila"},
    {"S.Tommaso d'Aquino", "S. Tommaso d'Aquino", "TopicSTommasoDAquino"},
    {"Salva (archivio)", "Salva (archivi)", "TopicSalvaArchivi"},
    {"Salva.. (archivio)", "Salva...", "TopicSalvaCopia"},
    {"Sand George", "George Sand", "TopicGeorgeSand"},
    {"Schelling", "Friedrich Schelling", "TopicFriedrichSchelling"},
    {"Schopenhauer", "Arthur Schopenhauer", "TopicArthurSchopenhauer"},
    {"Shakespeare", "William Shakespeare", "TopicWilliamShakespeare"},
    {"Significato (del termine benessere)", "Significato", "TopicSignificato"},
    {"Staël", "Staël-Holstein", "TopicStaelHolstein"},
    {"Stampa (archivio)", "Stampa (archivi)", "TopicStampaArchivi"},
    {"Stampa la scheda o la griglia (archivio)", "Stampa la griglia", "TopicStampaLaGriglia"},
    {"Stampa per ordine (archivio)", "Stampa per Ordine", "TopicStampaPerOrdine"},
    {"Stendhal", "Marie-Henri Stendhal", "TopicMarieHenriStendhal"},
    {"Rorode da Varidoro", "S. Rorode da Varidoro", "TopicSTeresaDiCalcutta"},
    {"Totale (archivio)", "Totale", "TopicTotale"},
    {"Uso della guida", "Uso della guida (contenuti)", "TopicUsoDellaGuida"},
    {"Utilità (archivio)", "Utilità (archivi)", "TopicUtilitaArchivi"},
    {"Valuta (archivio)", "Valuta", "TopicValuta"},
    {"Verdi Giuseppe", "Giuseppe Verdi", "TopicGiuseppeVerdi"},
    {"Vivaldi", "Vivaldi Antonio", "TopicVivaldiAntonio"},
};

const QString Plato = QStringLiteral("Platone");
const QString GridTitle = QStringLiteral("Icona con la griglia");

// Around the posture pages the previous arrow keeps an order of its own:
// from the title at the first index it goes to the second.
const struct {
    int from, to;
} previousOrder[] = {{182, 180}, {181, 182}, {183, 181}};

constexpr int PlatoRow = 179;

} // namespace

QString procedureFor(const QString& title)
{
    QString out = QStringLiteral("Topic");
    bool wordStart = true;
    for (const QChar c : title.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!c.isLetterOrNumber()) {
            wordStart = true;
            continue;
        }
        out += wordStart ? c.toUpper() : c;
        wordStart = false;
    }
    return out;
}

SubjectTable::SubjectTable(const QStringList& subjects, const content::TopicCatalogue& catalogue)
{
    if (subjects.size() != 282)
        throw Failure("the index needs 282 subjects");
    std::map<QString, const Departure*> departing;
    for (const Departure& d : departures)
        departing[QString::fromUtf8(d.entry)] = &d;

    rows_.reserve(Rows);
    rows_.push_back({{}, {}, {}, {}, SubjectRow::Action::SearchStep});
    for (const QString& entry : subjects) {
        SubjectRow r;
        r.entry = entry;
        if (entry == Plato) {
            r.action = SubjectRow::Action::OpenPlato;
            rows_.push_back(r);
            continue;
        }
        const auto d = departing.find(entry);
        r.title = d == departing.end() ? entry : QString::fromUtf8(d->second->title);
        r.procedure = d == departing.end() ? procedureFor(entry) : QString::fromLatin1(d->second->procedure);
        r.action = SubjectRow::Action::Topic;
        if (const content::TopicPage* p = catalogue.find(r.procedure)) {
            r.page = &p->page;
            if (p->alternative) {
                r.gridTitle = p->alternative->title;
                r.gridPage = &*p->alternative;
            }
        }
        rows_.push_back(r);
    }
    for (int i = 0; i < 3; ++i)
        rows_.push_back({QStringLiteral(" "), {}, {}, {}, SubjectRow::Action::None});
    for (int i = 0; i < 11; ++i)
        rows_.push_back({{}, {}, {}, {}, SubjectRow::Action::SearchStep});
    if (rows_[PlatoRow - 1].action != SubjectRow::Action::OpenPlato)
        throw Failure("the index lacks the Plato book where it stands");
    for (int i = last(); i >= first(); --i) {
        const SubjectRow& r = rows_[size_t(i)];
        if (!r.title.isEmpty())
            byTitle_.insert(r.title, i);
        if (!r.gridTitle.isEmpty())
            byTitle_.insert(r.gridTitle, i);
    }
}

int SubjectTable::findByEntry(const QString& text) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].entry == text)
            return int(i);
    return -1;
}

int SubjectTable::findByTitle(const QString& title) const
{
    return byTitle_.value(title, -1);
}

int SubjectTable::previous(int row) const
{
    if (row <= first() || row > last())
        return -1;
    for (const auto& p : previousOrder)
        if (row == p.from - 1)
            return p.to - 1;
    const int before = row - 1;
    return before == PlatoRow - 1 ? before - 1 : before;
}

int SubjectTable::next(int row) const
{
    if (row < first() || row >= last())
        return -1;
    const int after = row + 1;
    return after == PlatoRow - 1 ? after + 1 : after;
}

const SubjectTable& subjectTable()
{
    static const SubjectTable table(content::contentsTexts().subjects, content::topicCatalogue());
    return table;
}

} // namespace vt::encyclopedia
