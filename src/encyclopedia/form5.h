#pragma once
// The contents window: nine pages of one width laid over one another: the
// index page Frame1, the guide pages Frame2 to Frame8 and the topic pane
// Frame9 (title Label7, text Label9, years Label40), with the title band
// Label2 and the text box Text1 under the index page.
#include "platform/form.h"
#include <QPointer>
#include <array>
#include <initializer_list>
#include <optional>

namespace vt::encyclopedia {

class Form5 : public Form {
public:
    Form5() : Form(QStringLiteral("Form5")) {}
    // Frame1 .. Frame9; Failure when the window lacks it.
    Frame* frame(int n);
    // A control by design name, for the steps that must fail, not crash,
    // when the window lacks it; Failure when it does.
    template <class C>
    C& checked(const QString& name)
    {
        auto* c = dynamic_cast<C*>(findControl(name));
        if (!c)
            throw Failure(("no control Form5." + name).toStdString());
        return *c;
    }

    // On the window, under the index page.
    Label* Label2 = nullptr;
    TextBox* Text1 = nullptr;

    // Frame1, the index page.
    Label *Label134 = nullptr, *Label4 = nullptr, *Label168 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
          *Label8 = nullptr, *Label53 = nullptr, *Label136 = nullptr;
    ComboBox* Combo1 = nullptr;
    ListBox* List1 = nullptr;

    // Frame2, the work's chapters: heading and description by pairs.
    Label *Label133 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label137 = nullptr,
          *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr,
          *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr,
          *Label23 = nullptr, *Label24 = nullptr, *Label128 = nullptr, *Label129 = nullptr, *Label130 = nullptr,
          *Label142 = nullptr;

    // Frame3, program commands.
    Label *Label132 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr,
          *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr,
          *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label138 = nullptr, *Label169 = nullptr;

    // Frame4, archive commands.
    Label *Label131 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label41 = nullptr,
          *Label42 = nullptr, *Label43 = nullptr, *Label45 = nullptr, *Label46 = nullptr, *Label140 = nullptr,
          *Label47 = nullptr, *Label49 = nullptr, *Label50 = nullptr, *Label51 = nullptr;

    // Frame5, archive management.
    Label *Label85 = nullptr, *Label54 = nullptr, *Label55 = nullptr, *Label56 = nullptr, *Label58 = nullptr,
          *Label59 = nullptr, *Label60 = nullptr, *Label62 = nullptr, *Label63 = nullptr, *Label64 = nullptr,
          *Label66 = nullptr, *Label67 = nullptr, *Label68 = nullptr;

    // Frame6, subjects: its 57 labels (Label70 to Label127 but Label85) by design name.
    Label* Label149 = nullptr;
    std::map<QString, Label*> subjectLabels;

    // Frame7, the program's purpose.
    Label *Label173 = nullptr, *Label1 = nullptr;
    Image* Image1 = nullptr;

    // Frame8, icons and shortcut keys.
    Label *Label172 = nullptr, *Label151 = nullptr, *Label152 = nullptr, *Label153 = nullptr, *Label155 = nullptr,
          *Label157 = nullptr, *Label161 = nullptr, *Label162 = nullptr, *Label163 = nullptr, *Label164 = nullptr,
          *Label166 = nullptr, *Label167 = nullptr;
    Image *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr,
          *Image8 = nullptr, *Image9 = nullptr, *Image12 = nullptr;

    // Frame9, the topic pane.
    Label *Label135 = nullptr, *Label7 = nullptr, *Label9 = nullptr, *Label40 = nullptr;
    Image *Image2 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image13 = nullptr, *Image14 = nullptr,
          *Image18 = nullptr;
    CommandButton *Command24 = nullptr, *Command27 = nullptr, *Command28 = nullptr, *Command29 = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr,
          *Timer6 = nullptr;

    // The page buttons "<Indietro", middle and "Avanti>" of Frame1 to Frame8.
    CommandButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                  *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                  *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                  *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr, *Command16 = nullptr,
                  *Command17 = nullptr, *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr,
                  *Command21 = nullptr, *Command22 = nullptr, *Command23 = nullptr, *Command25 = nullptr;

    // Menus.
    MenuItem *mnuFile = nullptr, *mnuNuovo = nullptr, *mnuPrint = nullptr, *mnuCanc = nullptr, *mnuEsci = nullptr;
    MenuItem *mnuOpzioni = nullptr, *mnuCerca = nullptr, *mnuAvanzata = nullptr, *mnuDisinstalla = nullptr;
    MenuItem *mnuTranqui = nullptr, *mnuPresen = nullptr, *MnuInglese = nullptr, *mnuRipara = nullptr,
             *mnuWeb = nullptr, *mnuMail = nullptr;
    MenuItem *mnuInfo = nullptr, *MnuF1 = nullptr, *mnuGuida = nullptr, *mnuDefin = nullptr, *mnuPremessa = nullptr,
             *mnuSpiegaz = nullptr, *mnuImmagini = nullptr, *mnuMusica = nullptr, *mnuLibro = nullptr,
             *mnuCalzatura = nullptr, *mnuVersa = nullptr;

    // The index holds an empty entry, the subjects, three single blanks and eleven empty entries.
    static constexpr int IndexEntries = 297;

    // Stops a stepping data search, empties the years and hides the continuation buttons.
    void Ch();
    // Called before some pages are written; does nothing.
    void Chp() {}
    // Marks the background music as stopped.
    void StopMusic();
    // Notes in Text1 that a term leads to a page outside the list.
    void Mcolleg();

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int& cancel) override;
    void onMouseMove(int button, int shift, int x, int y) override;

private:
    void buildIndexPage();
    void buildChaptersPage();
    void buildProgramCommandsPage();
    void buildArchiveCommandsPage();
    void buildArchiveManagementPage();
    void buildSubjectsPage();
    void buildPurposePage();
    void buildIconsPage();
    void buildTopicPane();
    void buildMenus();
    void placeWindow();
    void wireIndex();
    void wireSearch();

    // The index, the arrows and the result list.
    void indexDblClick();
    void indexKeyPress(int key);
    void previousSubject();
    // The row it moved to; -1 when the page stayed.
    int nextSubject();
    void relatedClick();
    void relatedDblClick();
    void relatedKeyPress(int key);
    // Runs a row's action, then shows the continuation button its page has.
    void runRow(int row);
    void openRow(int row);
    void resetNewspaperIcon();
    void showGuideUse();

    // Guide pages, their entries and the topics page.
    void wirePages();
    void wireEntries();
    void wireTopicsPage();
    void indexCommand();
    void ShowIndexPage();
    void PreparePageEntry();
    void closePane();
    void continuation(CommandButton* clicked);
    void showImagesPage();
    void startText();

    // Menus, the presentation command, the search hand-over and the repair prompt.
    void wireMenus();
    void searchPage();
    void advancedSearch();
    void subjectCommand(const char* procedure, bool relatedReset, bool lookup, int iconLeft = -1);
    void presentation();
    void install();
    void englishEdition();
    void writeMail();
    void handOverTick();
    void repairPrompt();
    void hintClick();
    void hintDblClick();

    // The newspaper link of the page shown.
    void newspaperLookup();
    void followNewspaperLink();

    // The data search.
    void searchCommand();
    void startSearch();
    // The header line of the search's results, brought into view.
    void listHeader();
    void showResults();
    // Examines the page on screen, or the given text of the page just stepped to.
    void searchStep(const QString* pageText = nullptr);
    void searchTick();
    void stopSearch();
    void endSearch();
    // The timers the walk's steps armed, disarmed by the stop and the end.
    void disarmWalkTimers();
    void searchLayout();
    void fullLayout();
    void restoreViewMode();
    void setSearchUnderline(bool on);

    // While the guide page is being shown, the search label does not show it again.
    bool showingGuide_ = false;
    // What ViewMode held before the running search changed it.
    std::optional<Variant> viewModeBefore_;
    // The result list's row of the latest search's header; -1 before one.
    int resultsHeader_ = -1;

    // The pieces every guide page repeats.
    Label* text(const QString& name, const QString& caption, int left, int top, int width, int height, Frame* in,
                quint32 color = 0, double size = 8.25, bool bold = false);
    Label* heading(const QString& name, const QString& caption, int left, int top, Frame* in);
    // Guide page n (1 to 8) with its title, its rule and its three buttons at the top.
    Frame* pageHead(int n);
    // A heading, or, with no heading, the text box the headings just above it share.
    struct Entry {
        Label* Form5::*label;
        const char* name;
        const char* heading;
        int top, width = 0, height = 0;
    };
    void entries(std::initializer_list<Entry> list, Frame* in);

    std::array<QPointer<Frame>, 10> frames_{};
};

} // namespace vt::encyclopedia
