// The update dialog: downloads the species the maker's update page offers, lists them, and on "更新"
// merges them into the catalogue and config.ini and records the newest version. It never downloads
// program files: a page that offers a newer program tells the player to install it anew.
#pragma once

#include "catalogue/document_elements.h"
#include "catalogue/update_page.h"
#include "engine/pet_define.h"

#include <QDialog>
#include <QListWidgetItem>
#include <QMessageBox>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TPageFetch;
class TWaitFm;

// The update page, told the program's version exactly as stored.
QString UpdatePageAddress(const std::string& version);

// Texts in the player's language through QCoreApplication::translate("TdlgUpdate", ...).
inline constexpr const char* UpdateCaption = QT_TRANSLATE_NOOP("TdlgUpdate", "更新程式");
inline constexpr const char* NoUpdatesMessage = QT_TRANSLATE_NOOP("TdlgUpdate", "沒有可用的更新內容!");
inline constexpr const char* ReinstallMessage = QT_TRANSLATE_NOOP(
    "TdlgUpdate", "程式需要重新下載安裝才能完成更新!\n\n點擊計算器左上角的老鼠, 進入關於頁面能找到更新頁面!");
inline constexpr const char* ReadFailedMessage = QT_TRANSLATE_NOOP("TdlgUpdate", "讀取更新訊息失敗!");
inline constexpr const char* UpdatedMessage = QT_TRANSLATE_NOOP("TdlgUpdate", "更新完畢!");
inline constexpr const char* WriteFailedMessage =
    QT_TRANSLATE_NOOP("TdlgUpdate", "無法寫入設定檔, 更新沒有完成!");

inline constexpr const char* ReplacesText = QT_TRANSLATE_NOOP("TdlgUpdate", "取代");
inline constexpr const char* ReplaceQuestion =
    QT_TRANSLATE_NOOP("TdlgUpdate", "以下已有的寵物資料會被更新取代 (可能是手動修改過的), 要取代嗎?");

// "Name[ID,Family](V S T Q M)", the way the list shows an offered species, laid out left to right
// whatever the name's script: the name is isolated, so a right-to-left name cannot reorder the numbers.
QString NewsItemText(const ostravo::TPetDefine& species);

// A list entry with the offered species it shows. One whose number the catalogue holds with other
// data shows what it would replace as well, and starts unchecked: the player may have edited it.
class TNewsItem : public QListWidgetItem {
  public:
    TNewsItem(std::unique_ptr<ostravo::TPetDefine> species, const ostravo::TPetDefine* present);
    const std::unique_ptr<ostravo::TPetDefine> Species;
    const std::optional<ostravo::TPetDefine> Replaced;
};

class TdlgUpdate : public QDialog {
    Q_OBJECT

  public:
    TdlgUpdate();
    ~TdlgUpdate() override;

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QFrame* Panel1;
    QToolButton* SpeedButton1;
    QListWidget* CLB_News;
    QLabel* Label1;

    // Loads and reads the update page; each opening and each refresh reads only its own answer.
    TPageFetch* PageFetch;
    // Set on every opening by ShowUpdateDialog.
    std::string CurVersion;
    // The version recorded on "更新".
    std::string NewVersion;

    // Refresh: loads the update page with the wait window up. The page is read once, so that nothing
    // but the player's own refresh changes the list the player is reviewing.
    void SpeedButton1Click();
    // Whether "更新" is writing the checked species into config.ini, away from the windows' thread.
    bool Merging = false;
    // Reads a loaded update page into the list; a page that could not be loaded comes as one without
    // elements.
    void UpdatePageComplete(const ostravo::TDocumentElements& document);
    // Every closing passes here; "更新" merges the checked species and records the new version.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ClearItems();
    void ShowWait(const QString& caption, const QString& text);
    void HideWait();
    // Answers false when the player would rather not replace what the merge replaces: the dialog stays.
    bool mergeCheckedSpecies();
    void showMessage(const QString& text, QMessageBox::Icon icon);

    std::unique_ptr<TWaitFm> WaitWindow;
};

// Opens the update dialog modally for a program of `version`.
void ShowUpdateDialog(const std::string& version);
