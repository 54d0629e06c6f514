<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Dialog</name>
    <message>
        <location filename="../ui/common/dialog_parts.cpp" line="20"/>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/common/dialog_parts.cpp" line="24"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../ui/common/chinese_qt.cpp" line="10"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../ui/common/chinese_qt.cpp" line="11"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../ui/common/chinese_qt.cpp" line="12"/>
        <source>確定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="16"/>
        <source>Usage: ostravo [--config PATH]
Ostravo works out what the game hides about a pet from what it shows: its growth grades, the
grades it lost when it was caught and its random points. It also simulates a pet&apos;s growth and
keeps a catalogue of species.

Options:
  --config PATH  use this config.ini (species catalogue and settings) instead of looking for one
  -h, --help     print this help and exit
  --version      print the program&apos;s name and version and exit

Qt&apos;s own options, such as -platform or -style, are passed on to Qt, and everything after
--webEngineArgs to the browser engine.

Exit status:
  0  the window was closed
  1  no config.ini was found or could be made, or no display could be reached
  2  an option was given wrongly

Files:
  config.ini, the species catalogue and settings: the file --config names; else config.ini beside
  the program; else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini),
  which the first start makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default
  /usr/local/share and /usr/share). Updates and edited species are written there.

  bar.gif, the banner picture: beside the program, else in ostravo/ in the same data folders.
</source>
        <translation>Usage: ostravo [--config PATH]
Ostravo works out what the game hides about a pet from what it shows: its growth grades, the
grades it lost when it was caught and its random points. It also simulates a pet&apos;s growth and
keeps a catalogue of species.

Options:
  --config PATH  use this config.ini (species catalogue and settings) instead of looking for one
  -h, --help     print this help and exit
  --version      print the program&apos;s name and version and exit

Qt&apos;s own options, such as -platform or -style, are passed on to Qt, and everything after
--webEngineArgs to the browser engine.

Exit status:
  0  the window was closed
  1  no config.ini was found or could be made, or no display could be reached
  2  an option was given wrongly

Files:
  config.ini, the species catalogue and settings: the file --config names; else config.ini beside
  the program; else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini),
  which the first start makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default
  /usr/local/share and /usr/share). Updates and edited species are written there.

  bar.gif, the banner picture: beside the program, else in ostravo/ in the same data folders.
</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="44"/>
        <source>--config needs the path of a config.ini</source>
        <translation>--config needs the path of a config.ini</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="119"/>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="129"/>
        <source>cannot open a window: %1</source>
        <translation>cannot open a window: %1</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="130"/>
        <source>no X11 or Wayland display could be reached</source>
        <translation>no X11 or Wayland display could be reached</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="142"/>
        <source> (install the package %1)</source>
        <translation> (install the package %1)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="67"/>
        <source>關於</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="77"/>
        <source>Ostravo 團隊製作</source>
        <translation>Ostravo team</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="84"/>
        <source>版權所有 (C)
Ostravo 團隊</source>
        <translation>Copyright (C)
the Ostravo team</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="87"/>
        <source>歡迎光臨作者網站:</source>
        <translation>Maker&apos;s site:</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="89"/>
        <source>產品的更新頁面</source>
        <translation>The product&apos;s update page</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="91"/>
        <source>理論基礎來源</source>
        <translation>Where the theory comes from</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="101"/>
        <source>致謝</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="108"/>
        <source>感謝論壇上每一位提供寵物資料的玩家: 是你們一隻一隻抓寵、記錄五圍與成長, 才有了成長檔與掉檔的理論基礎。
感謝幫忙測試與回報問題的朋友, 以及所有使用本程式的玩家。</source>
        <translation>Thanks to every player on the forum who shared pet data: by catching pets one by one and recording their five stats and their growth, you laid the ground for the theory of growth grades and grade loss.
Thanks to the friends who helped test and report problems, and to every player who uses this program.</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="112"/>
        <source>確定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBanner</name>
    <message>
        <location filename="../ui/shell/banner.h" line="31"/>
        <source>發現計算器的更新版本, 是否進行更新?</source>
        <translation>A newer version of the calculator is out. Update now?</translation>
    </message>
    <message>
        <location filename="../ui/shell/banner.h" line="32"/>
        <source>點擊察看最新發佈的計算器</source>
        <translation>Click to see the latest release of the calculator</translation>
    </message>
    <message>
        <location filename="../ui/shell/banner.h" line="35"/>
        <source>找不到開啟網頁的瀏覽器 (請安裝 xdg-utils): </source>
        <translation>No browser found to open web pages (install xdg-utils): </translation>
    </message>
</context>
<context>
    <name>TGuardedApplication</name>
    <message>
        <location filename="../ui/shell/guarded_application.cpp" line="10"/>
        <source>程式發生意外錯誤, 即將結束!</source>
        <translation>The program hit an unexpected error and will close!</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="35"/>
        <source>正在寫入更新</source>
        <translation>Writing the update</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="82"/>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="88"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="97"/>
        <source>點擊這裡重整可用的更新訊息</source>
        <translation>Reload the available updates</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="108"/>
        <source>可用的更新項目</source>
        <translation>Available updates</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="135"/>
        <source>正在讀取更新訊息</source>
        <translation>Reading the available updates</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="31"/>
        <source>更新程式</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="32"/>
        <source>沒有可用的更新內容!</source>
        <translation>No updates are available!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="33"/>
        <source>程式需要重新下載安裝才能完成更新!

點擊計算器左上角的老鼠, 進入關於頁面能找到更新頁面!</source>
        <translation>The program must be downloaded and installed again to finish this update!

Click the mouse at the top left of the calculator and open About to find the update page!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="35"/>
        <source>讀取更新訊息失敗!</source>
        <translation>Could not read the available updates!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="36"/>
        <source>更新完畢!</source>
        <translation>Update finished!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="38"/>
        <source>無法寫入設定檔, 更新沒有完成!</source>
        <translation>Could not write the settings file; the update was not made!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="40"/>
        <source>取代</source>
        <translation>replaces</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="42"/>
        <source>以下已有的寵物資料會被更新取代 (可能是手動修改過的), 要取代嗎?</source>
        <translation>The update replaces the data of these pets you already have (you may have edited them). Replace them?</translation>
    </message>
</context>
<context>
    <name>TfaceForm</name>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="151"/>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="153"/>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="155"/>
        <source>還原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="158"/>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="178"/>
        <source>關於(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="180"/>
        <source>離開(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="181"/>
        <source>檢查更新(&amp;U)...</source>
        <translation>Check for &amp;updates...</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="197"/>
        <source>選單 (%1 / %2)</source>
        <translation>Menu (%1 / %2)</translation>
    </message>
    <message>
        <location filename="../ui/shell/recent_pets_menu.cpp" line="12"/>
        <source>最近的寵物(&amp;R)...</source>
        <translation>&amp;Recent pets...</translation>
    </message>
</context>
</TS>
