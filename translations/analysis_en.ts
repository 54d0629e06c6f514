<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>RecentPets</name>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="120"/>
        <source>無法讀取最近的寵物記錄 %1, 這次不會記錄新的寵物。</source>
        <translation>Cannot read the recent pets file %1; no new pet will be recorded this time.</translation>
    </message>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="137"/>
        <source>最近的寵物記錄已損壞, 無法讀取。
原檔已改名保存為 %1, 記錄從頭開始。</source>
        <translation>The recent pets file is damaged and cannot be read.
The old file was kept as %1; the list starts afresh.</translation>
    </message>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="142"/>
        <source>最近的寵物記錄 %1 已損壞, 而且無法改名保存。
這次不會記錄新的寵物。</source>
        <translation>The recent pets file %1 is damaged and could not be renamed to keep it.
No new pet will be recorded this time.</translation>
    </message>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="171"/>
        <source>無法建立資料夾 %1。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="73"/>
        <source>匯出</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="75"/>
        <source>CSV 檔案 (*.csv);;所有檔案 (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="90"/>
        <source>%1 已經存在。
要取代它嗎?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="108"/>
        <source>無法匯出到 %1
%2</source>
        <translation>Cannot export to %1
%2</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="22"/>
        <source>掉檔</source>
        <translation>Grade loss</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="22"/>
        <source>生命</source>
        <translation>HP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="23"/>
        <source>魔力</source>
        <translation>MP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="23"/>
        <source>攻擊</source>
        <translation>Attack</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="24"/>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="24"/>
        <source>敏捷</source>
        <translation>Agility</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="25"/>
        <source>體力</source>
        <translation>Vit</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="25"/>
        <source>力量</source>
        <translation>Str</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="26"/>
        <source>強度</source>
        <translation>Tgh</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="26"/>
        <source>速度</source>
        <translation>Spd</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="27"/>
        <source>魔法</source>
        <translation>Mag</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="27"/>
        <source>概率</source>
        <translation>Probability</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="28"/>
        <source>備註</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TDiagnosisPanel</name>
    <message>
        <location filename="../ui/analysis/diagnosis_panel.cpp" line="80"/>
        <source>沒有單獨改一格就有解的資料</source>
        <translation>No single box, changed alone, gives a solution</translation>
    </message>
    <message>
        <location filename="../ui/analysis/diagnosis_panel.cpp" line="96"/>
        <source>正在找出可能輸錯的資料... %1%  %2</source>
        <translation>Looking for a mistyped number... %1%  %2</translation>
    </message>
</context>
<context>
    <name>TDlgGrow</name>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="49"/>
        <source>模擬成長</source>
        <translation>Simulate growth</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="56"/>
        <source>參數設置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="59"/>
        <source>掉檔選擇</source>
        <translation>Loss</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="62"/>
        <source>加點選擇</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="65"/>
        <source>暴點選擇</source>
        <translation>Random</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="68"/>
        <source>記錄範圍 從 等級</source>
        <translation>Record from level</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="73"/>
        <source>到 等級</source>
        <translation>to level</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="75"/>
        <source>開始記錄成長</source>
        <translation>Record growth</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="76"/>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="79"/>
        <source>模擬成長記錄</source>
        <translation>Growth record</translation>
    </message>
</context>
<context>
    <name>TDlgRecentPets</name>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="45"/>
        <source>無法記錄最近的寵物: %1</source>
        <translation>Cannot record the recent pet: %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="50"/>
        <source>預測</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="50"/>
        <source>分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="67"/>
        <source>入手%1級</source>
        <translation>caught at level %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="74"/>
        <source>最高成長檔%1, </source>
        <translation>max grades %1, </translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="81"/>
        <source>, 加點%1</source>
        <translation>, added points %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="83"/>
        <source>, 成長檔不足</source>
        <translation>, grades short</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="84"/>
        <source>目前%1級 </source>
        <translation>level %1 </translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="93"/>
        <source>匯出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="95"/>
        <source>最近的寵物...</source>
        <translation>Recent pets...</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="103"/>
        <source>分析結果.csv</source>
        <translation>results.csv</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="156"/>
        <source>寵物資料裡已經沒有[%1], 仍使用目前選擇的寵物。</source>
        <translation>The pet list no longer holds [%1]; the pet chosen now stays.</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="164"/>
        <source>最近的寵物</source>
        <translation>Recent pets</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>寵物</source>
        <translation>Pet</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>輸入資料</source>
        <translation>Typed data</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>結果數</source>
        <translation>Results</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>第一條結果</source>
        <translation>First result</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="182"/>
        <source>還沒有記錄。每次按「分析結果」後, 寵物的資料會記在這裡。</source>
        <translation>Nothing recorded yet. Every time you press “Calculate”, the pet&apos;s data is recorded here.</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="184"/>
        <source>填入資料</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="186"/>
        <source>把選取的寵物填回輸入框, 再按「分析結果」即可重新分析</source>
        <translation>Puts the chosen pet back into the boxes; press “Calculate” to run it again</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="188"/>
        <source>清除記錄</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="190"/>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="229"/>
        <source>無解</source>
        <translation>No solution</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="258"/>
        <source>要清除全部 %1 條最近的寵物記錄嗎?</source>
        <translation>Clear all %1 recent pets?</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="262"/>
        <source>無法清除最近的寵物: %1</source>
        <translation>Cannot clear the recent pets: %1</translation>
    </message>
</context>
<context>
    <name>TDropSummaryView</name>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="19"/>
        <source>掉0/1/2/3/4檔機率(%)</source>
        <translation>Grade loss 0/1/2/3/4 (%)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="21"/>
        <source>滿檔</source>
        <translation>Full grades</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="59"/>
        <source>%1，及滿檔機率</source>
        <translation>%1, and the probability of full grades</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="60"/>
        <source>掉檔機率</source>
        <translation>Grade loss probability</translation>
    </message>
</context>
<context>
    <name>TFrmPet</name>
    <message>
        <location filename="../ui/analysis/diagnosis_panel.h" line="19"/>
        <source>(按 Esc 或點擊這裡取消)</source>
        <translation>(press Esc or click here to cancel)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="46"/>
        <source>正在計算中, 請稍候!</source>
        <translation>Calculating, please wait!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="69"/>
        <source>計算中發生意外錯誤: %1</source>
        <translation>An unexpected error occurred while calculating: %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="73"/>
        <source>計算中發生意外錯誤!</source>
        <translation>An unexpected error occurred while calculating!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="224"/>
        <source>分析結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="150"/>
        <source>根據資料分析結果</source>
        <translation>Calculate the results from the data</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="150"/>
        <source>分析結果</source>
        <comment>button</comment>
        <translation>Calculate</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="151"/>
        <source>二次分析</source>
        <translation>Re-analyse</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="151"/>
        <source>選取一項結果進行分析</source>
        <translation>Analyse a chosen result further</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="152"/>
        <source>模擬成長</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="152"/>
        <source>選取一項結果模擬成長</source>
        <translation>Simulate the growth of a chosen result</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="153"/>
        <source>精靈變身</source>
        <translation>Switch</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="153"/>
        <source>切換預測程式和分析程式</source>
        <translation>Switch between prediction and analysis</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="154"/>
        <source>程式說明</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="154"/>
        <source>顯示程式的說明</source>
        <translation>Show the program&apos;s help</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="155"/>
        <source>離開程式</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="173"/>
        <source>原始資料</source>
        <translation>Pet data</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="176"/>
        <source>指定已有最高成長的寵物</source>
        <translation>Species with known grades</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="186"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="188"/>
        <source>選擇寵物</source>
        <translation>Choose pet</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="190"/>
        <source>寵物</source>
        <translation>Pet</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="193"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="426"/>
        <source>已知入手五圍資料</source>
        <translation>Stats at catch known</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="194"/>
        <source>小蝙蝠和使魔或牛鬼寵</source>
        <translation>Bat, imp or ox demon</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="196"/>
        <source>加點模式</source>
        <translation>Added points</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="201"/>
        <source>分析模式(成長檔不足選用)</source>
        <translation>Grades short (analysis)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="204"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="424"/>
        <source>目前五圍資料</source>
        <translation>Current stats</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="213"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="424"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="425"/>
        <source>入手五圍資料</source>
        <translation>Stats at catch</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="275"/>
        <source>看清各個輸入框或其他控制框的標題正確輸入, 計算結果會顯示在這裡       請點擊左上角小老鼠</source>
        <translation>Fill in each box; the results show here.     Click the little mouse at the top left</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="289"/>
        <source>複製(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="291"/>
        <source>全部複製(&amp;A)</source>
        <translation>Copy &amp;all</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="307"/>
        <source>根據資料分析結果 (%1)</source>
        <translation>Calculate the results from the data (%1)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="312"/>
        <source>上次分析找到的結果數</source>
        <translation>Results found by the last calculation</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="425"/>
        <source>寵物BP分佈</source>
        <translation>Pet&apos;s BP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="426"/>
        <source>已知寵物BP分佈</source>
        <translation>BP known</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="446"/>
        <source>%1 - Ostravo 團隊製作</source>
        <translation>%1 - by the Ostravo team</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="261"/>
        <location filename="../ui/analysis/main_window.cpp" line="284"/>
        <source>共%1組</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="321"/>
        <source>計算已取消! 修改資料後可重新分析。</source>
        <translation>Calculation cancelled! Change the data and calculate again.</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="327"/>
        <source>輸入格式有誤, 請檢查重試!</source>
        <translation>Input format error, please check and try again!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="430"/>
        <source>尚未選擇寵物, 請先指定一種寵物!</source>
        <translation>No pet chosen yet, please choose a species first!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="453"/>
        <source>必須指定最高成長寵物才能使用二次分析功能!</source>
        <translation>Second analysis needs a species with known grades!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="464"/>
        <source>必須指定最高成長寵物才能使用類比成長功能!</source>
        <translation>Growth simulation needs a species with known grades!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="44"/>
        <location filename="../ui/analysis/typed_boxes.h" line="49"/>
        <source>體力</source>
        <translation>Vitality</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="44"/>
        <location filename="../ui/analysis/typed_boxes.h" line="51"/>
        <source>力量</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="45"/>
        <location filename="../ui/analysis/typed_boxes.h" line="53"/>
        <source>強度</source>
        <translation>Toughness</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="45"/>
        <location filename="../ui/analysis/typed_boxes.h" line="55"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="46"/>
        <location filename="../ui/analysis/typed_boxes.h" line="57"/>
        <source>魔法</source>
        <translation>Magic</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="46"/>
        <source>不加</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="47"/>
        <source>混加</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="37"/>
        <location filename="../ui/analysis/typed_boxes.h" line="49"/>
        <source>生命</source>
        <translation>HP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="39"/>
        <location filename="../ui/analysis/typed_boxes.h" line="51"/>
        <source>魔力</source>
        <translation>MP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="41"/>
        <location filename="../ui/analysis/typed_boxes.h" line="53"/>
        <source>攻擊</source>
        <translation>Attack</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="43"/>
        <location filename="../ui/analysis/typed_boxes.h" line="55"/>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="45"/>
        <location filename="../ui/analysis/typed_boxes.h" line="57"/>
        <source>敏捷</source>
        <translation>Agility</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="35"/>
        <source>寵物最高成長檔</source>
        <translation>Max grades</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="47"/>
        <source>寵物目前等級</source>
        <translation>Current level</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="59"/>
        <source>寵物入手等級</source>
        <translation>Catch level</translation>
    </message>
</context>
<context>
    <name>TGrowthChart</name>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="128"/>
        <source>成長曲線</source>
        <translation>Growth curves</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="129"/>
        <source>比較前次</source>
        <translation>Compare with last</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="156"/>
        <source>以淡色虛線顯示前一次的記錄:
%1</source>
        <translation>Shows the previous record as faint dashed lines:
%1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="157"/>
        <source>再記錄一次成長後, 可以淡色顯示前一次的曲線作比較</source>
        <translation>Record growth once more to compare with the previous curves, drawn faintly</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="171"/>
        <source>按「開始記錄成長」後在這裡顯示成長曲線</source>
        <translation>Press “Record growth” to show the growth curves here</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="176"/>
        <source>只記錄了一個等級, 沒有成長曲線, 請看文字記錄</source>
        <translation>Only one level recorded: no growth curve; see the text record</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="182"/>
        <source>等級</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="185"/>
        <source>數值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="209"/>
        <source>前次%1</source>
        <translation>Previous %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="242"/>
        <source>等級 %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="246"/>
        <source>前次: %1</source>
        <translation>Previous: %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="28"/>
        <source>生命</source>
        <translation>HP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="28"/>
        <source>魔力</source>
        <translation>MP</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="29"/>
        <source>攻擊</source>
        <translation>Attack</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="29"/>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="30"/>
        <source>敏捷</source>
        <translation>Agility</translation>
    </message>
</context>
<context>
    <name>TGrowthTools</name>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="284"/>
        <source>匯出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="283"/>
        <source>圖表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="282"/>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="290"/>
        <source>顯示文字記錄</source>
        <translation>Show the text record</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="291"/>
        <source>以圖表顯示五圍的成長</source>
        <translation>Show the growth of the five stats as a chart</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="292"/>
        <source>把成長記錄存成 CSV 檔</source>
        <translation>Save the growth record as a CSV file</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="328"/>
        <source>成長記錄.csv</source>
        <translation>growth record.csv</translation>
    </message>
</context>
</TS>
