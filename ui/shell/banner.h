// The banner strip of the frame and the version probe. The display browser shows the program's own
// banner page; the probe browser, outside the visible strip, loads the maker's advertisement page.
// Once that page has loaded, its version is compared with the program's, the player is asked once per
// run whether to update, and the two browsers exchange roles so that the advertisement becomes the
// visible page.
#pragma once

#include "catalogue/document_elements.h"

#include <QObject>
#include <QString>

#include <string>

class TWebBrowser;
class TfaceForm;
class QWebEngineProfile;

// The product page, which the banner links to; fixed, not taken from config.ini's "update" key.
QString ProductPageAddress();
// The maker's banner picture, shown when no "bar.gif" lies beside the program.
QString ServerBannerPictureAddress();
// The advertisement page, told the program's version exactly as stored.
QString AdvertisementAddress(const std::string& version);
// The banner page written into the display browser: the picture linking to the product page.
QString BannerPage(const QString& pictureAddress);

inline constexpr const char* UpdateQuestion = "發現計算器的更新版本, 是否進行更新?";

// Loads of the advertisement page a run makes at most. A strip that keeps losing its page starts the
// probe again each time; past this number the banner simply stays.
inline constexpr int MaxProbeLoads = 3;

class TBanner : public QObject {
    Q_OBJECT

  public:
    // The browsers live in `strip`; a local "bar.gif" is looked for in `programFolder`.
    TBanner(QWidget* strip, const QString& programFolder);
    ~TBanner() override;

    // The current display and probe browsers; they exchange at every successful probe. Both are
    // created by StartBanner.
    TWebBrowser* dispWeb = nullptr;
    TWebBrowser* operateWeb = nullptr;
    // The update question has been asked; it is asked at most once per run.
    bool UpdateAsked = false;
    // Loads of the advertisement page so far.
    int ProbeLoads = 0;

    // Creates the browsers and sends the display browser to an empty local page, whose completion
    // writes the banner and starts the probe. Runs once, after the frame is first shown.
    void StartBanner();
    // "檢查更新(&U)...": the update dialog on the probe browser.
    void CheckForUpdates();

    // The local "bar.gif" (beside the program, else in the data folders) as a file address when there
    // is one, else the server's picture.
    QString BannerPictureAddress() const;

    void dispWebDocumentComplete(TWebBrowser* sender, const ostravo::TDocumentElements& document,
                                 const QString& address);
    void operateWebDocumentComplete(TWebBrowser* sender, const ostravo::TDocumentElements& document,
                                    const QString& address);

  private:
    void exchangeRoles();
    void keepProbeOutOfTabRound();
    void probe();
    // The update dialog on the probe browser. While it holds the browser, no probe touches it; once
    // it has closed, whatever page it left loading there is nobody's.
    void showUpdateDialog();

    bool probing_ = false; // the probe browser is loading the advertisement for the banner
    bool updateDialogOpen_ = false;
    QWidget* strip_;
    QString programFolder_;
    QWebEngineProfile* profile_ = nullptr;
};

// Puts the banner into the frame's strip, starts it once the frame has first painted, and connects
// "檢查更新(&U)..." to the update dialog.
void InstallOnlineServices(TfaceForm& frame);
