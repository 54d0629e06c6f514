<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Help</name>
    <message>
        <location filename="../cli/batch.cpp" line="29"/>
        <source>usage: ostravo-cli batch FILE [--jobs N] [--format text|csv|json] [--config PATH]
  Runs the commands of a job file, FILE or - for standard input, one per line: the words of a
  predict, analyze, explain, grow or diagnose command as on the command line, without
  &apos;ostravo-cli&apos;.
  Blank lines and lines starting with # are skipped; a word starting with # begins a comment;
  quotes and backslashes work as in the shell (no variables or wildcards).
  --jobs N     commands run side by side on N threads (default: one per core), each
               command&apos;s own search on one thread; the output is the same for every N.
  --format F   given to every predict and analyze that names no format of its own; CSV rows
               then carry the job number (a first column &apos;job&apos;), JSON documents a key &quot;job&quot;.
  --config P   the species catalogue of every command; a job line may not name its own.
  Output, in the file&apos;s order, for job N (the Nth command in the file):
    # job N: exit E
    what the command alone prints on standard output
    # its standard error, every line prefixed &apos;# &apos;
  A line that is not a command gets exit 2 and its message; the batch goes on. The exit code is
  0 when every job answered, otherwise the largest exit code of a job. On a terminal, standard
  error shows the jobs done, the time taken and an estimate of the time left.
</source>
        <translation>usage: ostravo-cli batch FILE [--jobs N] [--format text|csv|json] [--config PATH]
  Runs the commands of a job file, FILE or - for standard input, one per line: the words of a
  predict, analyze, explain, grow or diagnose command as on the command line, without
  &apos;ostravo-cli&apos;.
  Blank lines and lines starting with # are skipped; a word starting with # begins a comment;
  quotes and backslashes work as in the shell (no variables or wildcards).
  --jobs N     commands run side by side on N threads (default: one per core), each
               command&apos;s own search on one thread; the output is the same for every N.
  --format F   given to every predict and analyze that names no format of its own; CSV rows
               then carry the job number (a first column &apos;job&apos;), JSON documents a key &quot;job&quot;.
  --config P   the species catalogue of every command; a job line may not name its own.
  Output, in the file&apos;s order, for job N (the Nth command in the file):
    # job N: exit E
    what the command alone prints on standard output
    # its standard error, every line prefixed &apos;# &apos;
  A line that is not a command gets exit 2 and its message; the batch goes on. The exit code is
  0 when every job answered, otherwise the largest exit code of a job. On a terminal, standard
  error shows the jobs done, the time taken and an estimate of the time left.
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="37"/>
        <source>Usage: ostravo-cli &lt;command&gt; [options]

commands:
  predict   BP prediction from the stats of a freshly caught pet
  analyze   grade-drop analysis from a pet&apos;s current stats and levels
  explain   second analysis of one prediction row
  grow      growth record of one prediction row
  species   list the species catalogue
  diagnose  which typed number a predict or analyze without rows likely has wrong
  batch     run a file of predict, analyze, explain, grow and diagnose commands

Run &apos;ostravo-cli &lt;command&gt; --help&apos; for a command&apos;s options.
</source>
        <translation>Usage: ostravo-cli &lt;command&gt; [options]

commands:
  predict   BP prediction from the stats of a freshly caught pet
  analyze   grade-drop analysis from a pet&apos;s current stats and levels
  explain   second analysis of one prediction row
  grow      growth record of one prediction row
  species   list the species catalogue
  diagnose  which typed number a predict or analyze without rows likely has wrong
  batch     run a file of predict, analyze, explain, grow and diagnose commands

Run &apos;ostravo-cli &lt;command&gt; --help&apos; for a command&apos;s options.
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="54"/>
        <source>
Exit status:
  0  answered
  1  no solution (species: no species with the --id given)
  2  bad input or no config.ini; the message and the option at fault go to
     standard error
</source>
        <translation>
Exit status:
  0  answered
  1  no solution (species: no species with the --id given)
  2  bad input or no config.ini; the message and the option at fault go to
     standard error
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="61"/>
        <source>
Options:
  -h, --help     print this help and exit
  --version      print the program&apos;s name and version and exit
</source>
        <translation>
Options:
  -h, --help     print this help and exit
  --version      print the program&apos;s name and version and exit
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="65"/>
        <source>
Files:
  config.ini, the species catalogue: the file --config names; else config.ini beside the program;
  else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini), which the
  first run makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default /usr/local/share
  and /usr/share).
</source>
        <translation>
Files:
  config.ini, the species catalogue: the file --config names; else config.ini beside the program;
  else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini), which the
  first run makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default /usr/local/share
  and /usr/share).
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="74"/>
        <source>  (--species ID | --grades V,S,T,Q,M) [--max-grade-sum N] [--config PATH]
     --species takes the species from config.ini; --grades gives the five maximum grades
     (vitality, strength, toughness, quickness, magic); --max-grade-sum defaults to their sum.
</source>
        <translation>  (--species ID | --grades V,S,T,Q,M) [--max-grade-sum N] [--config PATH]
     --species takes the species from config.ini; --grades gives the five maximum grades
     (vitality, strength, toughness, quickness, magic); --max-grade-sum defaults to their sum.
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="79"/>
        <source>  --catch-level L [--special] --stats HP,MP,AT,DF,SP [--bp V,S,T,Q,M]
     --special: a pet whose scale starts at 300, always caught at level 1.
     --bp: the five BP as the game lists them (體力, 力量, 強度, 速度, 魔法).
</source>
        <translation>  --catch-level L [--special] --stats HP,MP,AT,DF,SP [--bp V,S,T,Q,M]
     --special: a pet whose scale starts at 300, always caught at level 1.
     --bp: the five BP as the game lists them (Vitality, Strength, Toughness, Speed, Magic).
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="84"/>
        <source>  [--time] prints calculate_us=&lt;microseconds&gt; on standard error.
</source>
        <translation>  [--time] prints calculate_us=&lt;microseconds&gt; on standard error.
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="85"/>
        <source>  [--format text|csv|json] [--sort game|probability] [--summary]
     text and csv give the window&apos;s columns (csv: a header of the column titles, then one line per
     row). json: {&quot;rows&quot;: [...], &quot;summary&quot;: {...}} built from the rows&apos; numbers. A row holds
     drop (grades lost in all), excess (a grade above the species maximum), catch_stats {hp, mp,
     attack, defence, agility} (stat points at the catch), probability (0..1), and in catalogue
     order (vitality, strength, toughness, quickness, magic): a prediction&apos;s bp, points and rate (40
     to 45; null at catch level 1, where it plays no part); an analysis&apos;s grades,
     grade_differences (grade minus maximum), add_points and random_points. summary: drops {vitality,
     strength, toughness, quickness, magic: the chance of a drop of 0..4 grades each}, full_grade.
     --sort probability lists the likeliest rows first; by default rows keep the game&apos;s order.
     --summary prints after the rows, per attribute, the chance of each grade drop and the chance
     that the pet is full-grade (text only; json always holds it).
</source>
        <translation>  [--format text|csv|json] [--sort game|probability] [--summary]
     text and csv give the window&apos;s columns (csv: a header of the column titles, then one line per
     row). json: {&quot;rows&quot;: [...], &quot;summary&quot;: {...}} built from the rows&apos; numbers. A row holds
     drop (grades lost in all), excess (a grade above the species maximum), catch_stats {hp, mp,
     attack, defence, agility} (stat points at the catch), probability (0..1), and in catalogue
     order (vitality, strength, toughness, quickness, magic): a prediction&apos;s bp, points and rate (40
     to 45; null at catch level 1, where it plays no part); an analysis&apos;s grades,
     grade_differences (grade minus maximum), add_points and random_points. summary: drops {vitality,
     strength, toughness, quickness, magic: the chance of a drop of 0..4 grades each}, full_grade.
     --sort probability lists the likeliest rows first; by default rows keep the game&apos;s order.
     --summary prints after the rows, per attribute, the chance of each grade drop and the chance
     that the pet is full-grade (text only; json always holds it).
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="100"/>
        <source>  --catch-level L --current-level C --add-point K [--short-grade] [--special]
  --stats HP,MP,AT,DF,SP [--catch-stats HP,MP,AT,DF,SP]
     --add-point: 0-4 all on vitality, strength, toughness, quickness, magic; 5 none; 6 mixed.
     --short-grade: also try grades up to four above each maximum.
</source>
        <translation>  --catch-level L --current-level C --add-point K [--short-grade] [--special]
  --stats HP,MP,AT,DF,SP [--catch-stats HP,MP,AT,DF,SP]
     --add-point: 0-4 all on vitality, strength, toughness, quickness, magic; 5 none; 6 mixed.
     --short-grade: also try grades up to four above each maximum.
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="106"/>
        <source>  --row R   the prediction row to explain, 1 for the first
</source>
        <translation>  --row R   the prediction row to explain, 1 for the first
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="107"/>
        <source>  --row R [--drop D] [--add A] [--break B] [--to-level T]
     --drop: index of the grade-drop combination (default 0)
     --add: 0 不加點 (default), 1-5 血 攻 防 敏 魔
     --break: 0 等下次加 (default), then the other attributes in order; only with --add 1-5
     --to-level: last level recorded (default 120)
</source>
        <translation>  --row R [--drop D] [--add A] [--break B] [--to-level T]
     --drop: index of the grade-drop combination (default 0)
     --add: 0 no added points (default), 1-5 Vit Str Tgh Spd Mag
     --break: 0 keep for later (default), then the other attributes in order; only with --add 1-5
     --to-level: last level recorded (default 120)
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="113"/>
        <source>  One line per species: ID, family, name and the five maximum grades, separated by tabs.
</source>
        <translation>  One line per species: ID, family, name and the five maximum grades, separated by tabs.
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="121"/>
        <source>usage: ostravo-cli diagnose {predict|analyze} &lt;that command&apos;s options&gt; [--format text|json]
  For a run without rows: each typed number tried on its own, every other as typed, up to 30
  points away for a stat, 10 for a BP, 5 for a level; one suggestion per number that finds rows,
  likeliest first.
  text: one line per suggestion: OPTION POSITION TYPED NEAREST LOW HIGH ROWS, where OPTION holds the
     number (--stats, --catch-stats, --bp, --current-level, --catch-level), POSITION is its place in
     the option&apos;s comma list (1 for a single value), NEAREST the closest value with rows, LOW..HIGH
     the values around it that all have rows, ROWS the rows of NEAREST.
  json: an array of objects with option, position, box (the caption of the window&apos;s box), typed,
     nearest, fits ([low, high]) and rows.
  Exit status 0 with suggestions, 1 with none or when the run has rows, 2 bad input.
</source>
        <translation>usage: ostravo-cli diagnose {predict|analyze} &lt;that command&apos;s options&gt; [--format text|json]
  For a run without rows: each typed number tried on its own, every other as typed, up to 30
  points away for a stat, 10 for a BP, 5 for a level; one suggestion per number that finds rows,
  likeliest first.
  text: one line per suggestion: OPTION POSITION TYPED NEAREST LOW HIGH ROWS, where OPTION holds the
     number (--stats, --catch-stats, --bp, --current-level, --catch-level), POSITION is its place in
     the option&apos;s comma list (1 for a single value), NEAREST the closest value with rows, LOW..HIGH
     the values around it that all have rows, ROWS the rows of NEAREST.
  json: an array of objects with option, position, box (the caption of the window&apos;s box), typed,
     nearest, fits ([low, high]) and rows.
  Exit status 0 with suggestions, 1 with none or when the run has rows, 2 bad input.
</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../engine/drop_summary.h" line="14"/>
        <source>滿檔</source>
        <translation>Full grade</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="47"/>
        <source>等級</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="54"/>
        <source>回復</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="60"/>
        <source>餘點</source>
        <translation>Unspent</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="61"/>
        <source>暴點</source>
        <translation>Random points</translation>
    </message>
    <message>
        <location filename="../engine/pet.h" line="32"/>
        <source>掉檔</source>
        <translation>Grade loss</translation>
    </message>
    <message>
        <location filename="../engine/pet.h" line="43"/>
        <source>概率</source>
        <translation>Probability</translation>
    </message>
    <message>
        <location filename="../engine/pet.h" line="44"/>
        <source>備註</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="18"/>
        <source>輸入格式有誤, 請檢查!</source>
        <translation>The input is not in the right form, please check it!</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="19"/>
        <source>無解! 請檢查資料!</source>
        <translation>No solution! Please check the numbers!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="51"/>
        <source>計算中... </source>
        <translation>Calculating... </translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="21"/>
        <source>請選取一條結果進行二次分析!</source>
        <translation>Please select a result row for the second analysis!</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="25"/>
        <source>分析模式的結果不能二次分析或模擬成長, 請選取預測模式的結果。</source>
        <translation>A result of the analysis mode has no second analysis or growth simulation; please select a result of the prediction mode.</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="27"/>
        <source>參數設定有誤!</source>
        <translation>The settings are wrong!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="53"/>
        <source>該組資料對於[%1]無解!</source>
        <translation>No solution for [%1] with these numbers!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="56"/>
        <source>記錄範圍最多 %1 級, 請把目標等級設在 %2 以下!</source>
        <translation>A record covers at most %1 levels; please set the target level below %2!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="59"/>
        <source>成長檔超出 0 到 %1 的範圍, 無法模擬成長!</source>
        <translation>A growth grade lies outside 0 to %1; the growth cannot be simulated!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="63"/>
        <source>%1 可能輸錯: 輸入 %2, %3 有解 (%4 組)</source>
        <translation>%1 may be mistyped: typed %2, %3 has solutions (%4 rows)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="66"/>
        <source>對於[%1]來說, 該組資料分析結果為：<byte value="xd"/>
 (注意，這裡的概率分析僅針對這組解)<byte value="xd"/>
%2</source>
        <translation>For [%1], the analysis of these numbers:<byte value="xd"/>
 (note: the probabilities are for this solution only)<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="68"/>
        <source>無解!</source>
        <translation>No solution!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="69"/>
        <source>全滿100%!</source>
        <translation>Full grade 100%!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="71"/>
        <source>掉%1檔可能: %2%</source>
        <translation>grade loss %1: %2%</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="76"/>
        <source>[%1]類比成長記錄(等級%2-%3) 加班[%4] 暴點[%5]</source>
        <translation>[%1] growth simulation (levels %2-%3) added points[%4] random points[%5]</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="77"/>
        <source>成長率(暴前)：</source>
        <translation>Growth rates (before random points):</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="78"/>
        <source>精神</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="79"/>
        <source>不加點</source>
        <translation>No added points</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="80"/>
        <source>等下次加</source>
        <translation>Keep for later</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="82"/>
        <source>加 %1</source>
        <translation>Add to %1</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="83"/>
        <source>全滿</source>
        <translation>Full grade</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="87"/>
        <source>找不到設定檔案config.ini, 請確保該檔案與程式一起!</source>
        <translation>config.ini was not found; please keep that file with the program!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="88"/>
        <source>已搜尋:</source>
        <translation>Looked in:</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="91"/>
        <source>無法建立個人的設定檔案config.ini!</source>
        <translation>Your own config.ini could not be made!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="93"/>
        <source>無法從 %1 建立 %2: %3</source>
        <translation>Could not make %2 from %1: %3</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="95"/>
        <source>設定檔無法讀取 (讀取失敗, 或不是文字檔), 寵物資料沒有載入; 檔案保持原樣:</source>
        <translation>The settings file cannot be read (a read failed, or it is no text file); no pets were loaded and the file is left as it is:</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="96"/>
        <source>設定檔中以下幾行寵物資料不符合規則, 沒有載入; 這幾行在檔案中保持原樣, 可以手動修正:</source>
        <translation>These pet lines of the settings file break a rule and were not loaded; they stay in the file as they are and can be corrected by hand:</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="99"/>
        <source>第 %1 行: %2
    %3</source>
        <translation>Line %1: %2
    %3</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="101"/>
        <source>另有 %1 行</source>
        <translation>and %1 more lines</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="102"/>
        <source>不是設定檔編碼的文字</source>
        <translation>is not text in the settings file&apos;s encoding</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="103"/>
        <source>「=」前面的圖鑑編號不是整數</source>
        <translation>the species number before &quot;=&quot; is not an integer</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="105"/>
        <source>不是「名稱;系列;體力;力量;強度;速度;魔法」的寵物資料</source>
        <translation>is not a pet record &quot;name;family;Vitality;Strength;Toughness;Speed;Magic&quot;</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="107"/>
        <source>超過 %1 個字, 讀取時會被截斷</source>
        <translation>is longer than %1 characters and would be cut when read</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="110"/>
        <source>無法寫入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="111"/>
        <source>檔案是唯讀的</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="112"/>
        <source>這是一個資料夾, 不是檔案</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="113"/>
        <source>資料夾不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="114"/>
        <source>檔案所在的資料夾是唯讀的</source>
        <translation>the file&apos;s folder is read-only</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="115"/>
        <source>磁碟是唯讀的</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="116"/>
        <source>磁碟空間已滿</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="118"/>
        <source>檔案無法讀取, 為免遺失其中的資料而不寫入</source>
        <translation>the file cannot be read, so it is not written, lest its data be lost</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="120"/>
        <source>內容無法原樣存入檔案 (換行, 無效的名稱, 或檔案編碼沒有的字)</source>
        <translation>the content cannot be stored as it is (a line break, an invalid name, or a character the file&apos;s encoding lacks)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="122"/>
        <source>系統錯誤 %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="123"/>
        <source>找不到設定檔</source>
        <translation>the settings file was not found</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="125"/>
        <source>寵物 %1 的資料無法存入: %2</source>
        <translation>Pet %1 cannot be stored: %2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="128"/>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="130"/>
        <source>%1必須是 0 到 %2 的整數</source>
        <translation>%1 must be a whole number from 0 to %2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="132"/>
        <source>%1不可換行</source>
        <translation>%1 may not hold a line break</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="134"/>
        <source>%1不可含有控制字元 %2</source>
        <translation>%1 may not hold the control character %2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="135"/>
        <source>%1前後不可有空白</source>
        <translation>%1 may not start or end with a blank</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="136"/>
        <source>%1不可含有「;」</source>
        <translation>%1 may not hold &quot;;&quot;</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="139"/>
        <source>%1中的「%2」無法存入設定檔 (檔案的編碼沒有這個字)</source>
        <translation>&quot;%2&quot; in %1 cannot be stored in the settings file (its encoding has no such character)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="141"/>
        <source>%1太長, 設定檔最多只能保存 %2 個字</source>
        <translation>%1 is too long: the settings file keeps at most %2 characters</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="143"/>
        <source>這筆資料存入設定檔後無法原樣讀回</source>
        <translation>this record would not read back as it is from the settings file</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="146"/>
        <source>圖鑑編號</source>
        <translation>Species number</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="147"/>
        <source>系列</source>
        <translation>Family</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="148"/>
        <source>寵物名稱</source>
        <translation>Pet name</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="151"/>
        <source>生命</source>
        <translation>HP</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="151"/>
        <source>魔力</source>
        <translation>MP</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="152"/>
        <source>攻擊</source>
        <translation>Attack</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="152"/>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="153"/>
        <source>敏捷</source>
        <translation>Agility</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="155"/>
        <source>體力</source>
        <translation>Vitality</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="155"/>
        <source>力量</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="156"/>
        <source>強度</source>
        <translation>Toughness</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="156"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="157"/>
        <source>魔法</source>
        <translation>Magic</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="158"/>
        <source>寵物目前等級</source>
        <translation>Current level</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="159"/>
        <source>寵物入手等級</source>
        <translation>Catch level</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="162"/>
        <source>血</source>
        <translation>Vit</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="162"/>
        <source>攻</source>
        <translation>Str</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="162"/>
        <source>防</source>
        <translation>Tgh</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="163"/>
        <source>敏</source>
        <translation>Spd</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="163"/>
        <source>魔</source>
        <translation>Mag</translation>
    </message>
</context>
</TS>
