<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>Dialog</name>
    <message>
        <location filename="../ui/common/dialog_parts.cpp" line="20"/>
        <source>確定</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../ui/common/dialog_parts.cpp" line="24"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../ui/common/chinese_qt.cpp" line="10"/>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../ui/common/chinese_qt.cpp" line="11"/>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../ui/common/chinese_qt.cpp" line="12"/>
        <source>確定</source>
        <translation>确定</translation>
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
        <translation>用法: ostravo [--config 路径]
Ostravo 从游戏显示的数字推算它隐藏的宠物信息: 成长档、入手时的掉档和随机点。
它还能模拟宠物的成长, 并保存一份宠物种类目录。

选项:
  --config 路径  使用这个 config.ini (宠物种类目录和设置), 不再自行寻找
  -h, --help     显示这份说明后退出
  --version      显示程序名称和版本后退出

Qt 自己的选项 (例如 -platform 或 -style) 交给 Qt; --webEngineArgs 之后的一切交给浏览器引擎。

退出状态:
  0  窗口已关闭
  1  找不到也无法建立 config.ini, 或无法连接显示器
  2  选项有误

文件:
  config.ini, 宠物种类目录和设置: --config 指定的文件; 否则是程序旁的 config.ini;
  否则是 $XDG_CONFIG_HOME/ostravo/config.ini (默认为 ~/.config/ostravo/config.ini),
  首次启动时由 $XDG_DATA_DIRS (默认为 /usr/local/share 和 /usr/share) 中第一个
  ostravo/config.ini 复制而来。更新和修改过的宠物种类都写在那里。

  bar.gif, 横幅图片: 程序旁, 否则在上述数据文件夹的 ostravo/ 中。
</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="44"/>
        <source>--config needs the path of a config.ini</source>
        <translation>--config 需要一个 config.ini 的路径</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="119"/>
        <source>unknown option %1</source>
        <translation>未知的选项 %1</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="129"/>
        <source>cannot open a window: %1</source>
        <translation>无法打开窗口: %1</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="130"/>
        <source>no X11 or Wayland display could be reached</source>
        <translation>无法连接 X11 或 Wayland 显示器</translation>
    </message>
    <message>
        <location filename="../ui/shell/start_options.cpp" line="142"/>
        <source> (install the package %1)</source>
        <translation> (请安装软件包 %1)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="67"/>
        <source>關於</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="77"/>
        <source>Ostravo 團隊製作</source>
        <translation>Ostravo 团队制作</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="84"/>
        <source>版權所有 (C)
Ostravo 團隊</source>
        <translation>版权所有 (C)
Ostravo 团队</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="87"/>
        <source>歡迎光臨作者網站:</source>
        <translation>欢迎光临作者网站:</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="89"/>
        <source>產品的更新頁面</source>
        <translation>产品的更新页面</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="91"/>
        <source>理論基礎來源</source>
        <translation>理论基础来源</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="101"/>
        <source>致謝</source>
        <translation>致谢</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="108"/>
        <source>感謝論壇上每一位提供寵物資料的玩家: 是你們一隻一隻抓寵、記錄五圍與成長, 才有了成長檔與掉檔的理論基礎。
感謝幫忙測試與回報問題的朋友, 以及所有使用本程式的玩家。</source>
        <translation>感谢论坛上每一位提供宠物资料的玩家: 是你们一只一只抓宠、记录五围与成长, 才有了成长档与掉档的理论基础。
感谢帮忙测试与回报问题的朋友, 以及所有使用本程序的玩家。</translation>
    </message>
    <message>
        <location filename="../ui/shell/about_box.cpp" line="112"/>
        <source>確定</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TBanner</name>
    <message>
        <location filename="../ui/shell/banner.h" line="31"/>
        <source>發現計算器的更新版本, 是否進行更新?</source>
        <translation>发现计算器的更新版本, 是否进行更新?</translation>
    </message>
    <message>
        <location filename="../ui/shell/banner.h" line="32"/>
        <source>點擊察看最新發佈的計算器</source>
        <translation>点击查看最新发布的计算器</translation>
    </message>
    <message>
        <location filename="../ui/shell/banner.h" line="35"/>
        <source>找不到開啟網頁的瀏覽器 (請安裝 xdg-utils): </source>
        <translation>找不到打开网页的浏览器 (请安装 xdg-utils): </translation>
    </message>
</context>
<context>
    <name>TGuardedApplication</name>
    <message>
        <location filename="../ui/shell/guarded_application.cpp" line="10"/>
        <source>程式發生意外錯誤, 即將結束!</source>
        <translation>程序发生意外错误, 即将结束!</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="35"/>
        <source>正在寫入更新</source>
        <translation>正在写入更新</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="82"/>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="88"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="97"/>
        <source>點擊這裡重整可用的更新訊息</source>
        <translation>点击这里刷新可用的更新信息</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="108"/>
        <source>可用的更新項目</source>
        <translation>可用的更新项目</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.cpp" line="135"/>
        <source>正在讀取更新訊息</source>
        <translation>正在读取更新信息</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="31"/>
        <source>更新程式</source>
        <translation>更新程序</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="32"/>
        <source>沒有可用的更新內容!</source>
        <translation>没有可用的更新内容!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="33"/>
        <source>程式需要重新下載安裝才能完成更新!

點擊計算器左上角的老鼠, 進入關於頁面能找到更新頁面!</source>
        <translation>程序需要重新下载安装才能完成更新!

点击计算器左上角的老鼠, 进入关于页面能找到更新页面!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="35"/>
        <source>讀取更新訊息失敗!</source>
        <translation>读取更新信息失败!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="36"/>
        <source>更新完畢!</source>
        <translation>更新完毕!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="38"/>
        <source>無法寫入設定檔, 更新沒有完成!</source>
        <translation>无法写入设置文件, 更新没有完成!</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="40"/>
        <source>取代</source>
        <translation>取代</translation>
    </message>
    <message>
        <location filename="../ui/shell/update_dialog.h" line="42"/>
        <source>以下已有的寵物資料會被更新取代 (可能是手動修改過的), 要取代嗎?</source>
        <translation>以下已有的宠物资料会被更新取代 (可能是手动修改过的), 要取代吗?</translation>
    </message>
</context>
<context>
    <name>TfaceForm</name>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="151"/>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="153"/>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="155"/>
        <source>還原</source>
        <translation>还原</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="158"/>
        <source>關閉</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="178"/>
        <source>關於(&amp;A)...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="180"/>
        <source>離開(&amp;X)</source>
        <translation>离开(&amp;X)</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="181"/>
        <source>檢查更新(&amp;U)...</source>
        <translation>检查更新(&amp;U)...</translation>
    </message>
    <message>
        <location filename="../ui/shell/face_form.cpp" line="197"/>
        <source>選單 (%1 / %2)</source>
        <translation>菜单 (%1 / %2)</translation>
    </message>
    <message>
        <location filename="../ui/shell/recent_pets_menu.cpp" line="12"/>
        <source>最近的寵物(&amp;R)...</source>
        <translation>最近的宠物(&amp;R)...</translation>
    </message>
</context>
</TS>
