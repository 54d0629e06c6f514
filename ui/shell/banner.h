// The banner strip of the frame and the version probe. The strip shows the program's banner picture,
// linking to the product page. Once the frame is up, the probe reads the maker's advertisement page as
// data; only when that page has answered with a version does the browser engine start, to show that
// page alone in the strip. The version is compared with the program's and the player is asked once per
// run whether to update. Without a server, or with a server without the page, the engine never starts.
#pragma once

#include "catalogue/document_elements.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>

class QLabel;
class QNetworkAccessManager;
class TPageFetch;
class TfaceForm;

// The product page, which the banner links to; fixed, not taken from config.ini's "update" key.
QString ProductPageAddress();
// The maker's banner picture, shown when no "bar.gif" lies beside the program.
QString ServerBannerPictureAddress();
// The advertisement page, told the program's version exactly as stored.
QString AdvertisementAddress(const std::string& version);

// Texts in the player's language through QCoreApplication::translate("TBanner", ...).
inline constexpr const char* UpdateQuestion =
    QT_TRANSLATE_NOOP("TBanner", "發現計算器的更新版本, 是否進行更新?");
inline constexpr const char* BannerTitle = QT_TRANSLATE_NOOP("TBanner", "點擊察看最新發佈的計算器");
// Said in the strip when the desktop has no program to open a web address with.
inline constexpr const char* NoWebOpenerText =
    QT_TRANSLATE_NOOP("TBanner", "找不到開啟網頁的瀏覽器 (請安裝 xdg-utils): ");

class TBanner : public QObject {
    Q_OBJECT

  public:
    // The picture and the advertisement live in `strip`; a local "bar.gif" is looked for in
    // `programFolder`.
    TBanner(QWidget* strip, const QString& programFolder);
    ~TBanner() override;

    // The banner picture; a click opens the product page in the player's browser.
    QLabel* BannerPicture;
    // One line over the picture, for what the player must know about a click (no browser to open).
    QLabel* StatusLine;
    // The advertisement in the browser engine (a QWebEngineView of the browser plugin); made only
    // once the probe has read a page with a version, and gone again when it fails.
    QWidget* dispWeb = nullptr;
    // Reads the advertisement page as data.
    TPageFetch* Probe;
    // The update question has been asked; it is asked at most once per run.
    bool UpdateAsked = false;

    // Shows the banner picture and starts the probe. Runs once, after the frame is first shown.
    void StartBanner();
    // "檢查更新(&U)...": the update dialog.
    void CheckForUpdates();

    // The probe's answer: the advertisement page's elements, or nothing when it could not be read.
    void operateWebDocumentComplete(const std::optional<ostravo::TDocumentElements>& page);

  public slots:
    // The advertisement browser finished a load.
    void dispWebDocumentComplete(bool succeeded);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    // The advertisement is gone (it failed to load, or its page process ended): the picture again.
    void showBannerPicture();

  private:
    void openProductPage();
    void showAdvertisement();
    void loadServerPicture();

    bool started_ = false;
    bool advertisementShown_ = false;
    QWidget* strip_;
    QString programFolder_;
    QNetworkAccessManager* pictureNetwork_ = nullptr;
    QPointer<QWidget> discarded_; // a failed advertisement on its way out
};

// Prepares the browser engine before the application object is created: it draws in software, and
// for root, for whom it cannot sandbox its page processes, without the sandbox.
void PrepareBrowserEngine();

// Puts the banner into the frame's strip, starts it once the frame has first painted, and connects
// "檢查更新(&U)..." to the update dialog.
void InstallOnlineServices(TfaceForm& frame);
