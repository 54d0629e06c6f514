// Result rows: one candidate explanation of a pet each.
//
// TPet holds five BP values and the stats they give; TOtherPetResult is a prediction row (attribute
// points at a scale), TDownPetResult an analysis row (grades, random points, add points). Every
// five-value field is in stat order: vitality/HP, magic/MP, strength/attack, toughness/defence,
// quickness/agility.
#pragma once

#include "engine/growth_model.h"
#include "engine/pet_define.h"
#include "engine/words.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ostravo {

struct TRunContext;

// One grade-drop combination that fits a row: the drop of each attribute in catalogue order (vitality,
// strength, toughness, quickness, magic), and the weight of the random-point distributions it leaves.
struct TDropRecord {
    TFive GradeDrops{};
    std::int32_t Weight = 0;
};
using TDropList = TOwnedList<TDropRecord>;

// The 13 texts of one result row, under these titles (source texts: the keys of their words).
using TCells = std::array<std::string, 13>;
inline constexpr std::array<const char*, 13> ColumnTitles = {QT_TRANSLATE_NOOP("Words", "掉檔"),
                                                             StatCaptions[0],
                                                             StatCaptions[1],
                                                             StatCaptions[2],
                                                             StatCaptions[3],
                                                             StatCaptions[4],
                                                             AttributeCaptions[0],
                                                             AttributeCaptions[1],
                                                             AttributeCaptions[2],
                                                             AttributeCaptions[3],
                                                             AttributeCaptions[4],
                                                             QT_TRANSLATE_NOOP("Words", "概率"),
                                                             QT_TRANSLATE_NOOP("Words", "備註")};

class TPet {
  public:
    TPet() = default;
    TPet(const TPet&) = delete;
    TPet& operator=(const TPet&) = delete;
    virtual ~TPet() = default;

    TFive Bp{};        // milli-BP
    TFive Stats{};     // stat units
    TFive Tolerance{}; // stat units
    std::int32_t MaxGradeSum = 0;
    std::int32_t TotalWeight = 0;
    // Sum of TotalWeight over every row of a run. Held in 64 bits: a run with a few hundred rows of
    // large weight would overflow 32 bits and turn every probability into nonsense.
    std::int64_t WeightSum = 0;

    // True when Bp reproduces the run's target stats; sets Stats and may nudge Bp within the
    // tolerances.
    virtual bool MatchStats(const TRunContext& run);
    virtual void GetCells(TCells& cells) const;
    virtual std::int64_t TotalDrop() const = 0;
    // The attribute points in stat order.
    virtual TFive GetPoints() const = 0;
    // Copies the five Bp values of the source, nothing else.
    virtual void Assign(const TPet& source);
    // Lists the grade-drop combinations that fit the species (its grades are maxima) into Drops,
    // sets TotalWeight and answers their number.
    virtual int EnumerateDrops(const TPetDefine& species);
    // The second-analysis text: per attribute the chance of losing k grades or more.
    virtual void Explain(const TPetDefine& species, std::string& text);
    virtual bool HasExcessGrade() const { return false; }
    // The row's share of its run, 0..1: what cell 11 shows.
    virtual double Probability() const = 0;

    // The drop records of the last EnumerateDrops.
    TDropList& Drops();
    // The drop records without creating the list: none before the first EnumerateDrops.
    const TDropList* ExistingDrops() const { return drops_.get(); }

  private:
    std::unique_ptr<TDropList> drops_;
};

class TOtherPetResult : public TPet {
  public:
    TFive Points{};
    std::int32_t Scale = 0;
    std::int32_t RateNote = 0; // rate - 45: 0 .. -5

    bool MatchStats(const TRunContext& run) override;
    void GetCells(TCells& cells) const override;
    std::int64_t TotalDrop() const override;
    TFive GetPoints() const override { return Points; }
    // Copies Points, Scale, RateNote and MaxGradeSum from another prediction row.
    void Assign(const TPet& source) override;
    // TotalWeight / WeightSum; 0 without weight.
    double Probability() const override;
};

class TDownPetResult : public TOtherPetResult {
  public:
    TFive RandomPoints{};
    // Each grade less the species maximum: 0 or minus the drop, above 0 for a grade above it.
    TFive GradeDifferences{};
    // The catch-level stats of the row's first explanation, stat units.
    TFive CatchStats{};
    // The add points found per attribute when they were spent mixed; 0 otherwise.
    TFive AddPoints{};
    // The chance of the row's grades given what was typed, 0..1, set when the analysis weighs its rows.
    double Share = 0;

    void GetCells(TCells& cells) const override;
    std::int64_t TotalDrop() const override;
    bool HasExcessGrade() const override;
    double Probability() const override { return Share; }
};

// The text of the second analysis of a prediction row for a species: a header naming the species,
// a note, then the row's Explain text.
std::string SecondAnalysisText(TPet& row, const TPetDefine& species);

} // namespace ostravo
