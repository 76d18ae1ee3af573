/*
 * Checks a comparison kept as data, an operator with a value, where the tested number stands on
 * the left. A table of cases runs as parameterised tests; another test reads comparators from
 * JSON, with the operator given by number or by name. An operator outside the enumeration is
 * handled twice: the reader reports it and falls back to Equal, and IsMet throws if one gets that
 * far.
 */
#include "game/core/utils/Comparator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace {

using durnhold::CompareOperator;
using durnhold::Comparator;

// One row of the table: value is stored in the comparator, tested is passed to IsMet.
struct ComparatorCase {
    CompareOperator op;
    int value;
    int tested;
    bool met;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// ComparatorCase; otherwise failures print raw bytes.
void PrintTo(const ComparatorCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.op) << " with " << c.value << ", testing " << c.tested;
}

class ComparatorOperators : public ::testing::TestWithParam<ComparatorCase> {};

TEST_P(ComparatorOperators, TheTestedValueIsTheLeftOperand)
{
    const ComparatorCase c = GetParam();
    // With Greater and 5, testing 6 asks 6 > 5 and is met; swapped operands would ask 5 > 6.
    const Comparator<int> comparator{c.op, c.value};
    EXPECT_EQ(comparator.IsMet(c.tested), c.met) << static_cast<int>(c.op) << " " << c.value << " vs " << c.tested;
}

// Most rows sit on the stored value or one step beside it, where a strict and a non-strict
// comparison differ.
INSTANTIATE_TEST_SUITE_P(Table, ComparatorOperators,
                         ::testing::Values(ComparatorCase{CompareOperator::Equal, 3, 3, true},
                                           ComparatorCase{CompareOperator::Equal, 3, 4, false},
                                           ComparatorCase{CompareOperator::Greater, 5, 5, false},
                                           ComparatorCase{CompareOperator::Greater, 5, 6, true},
                                           ComparatorCase{CompareOperator::Greater, 5, 4, false},
                                           ComparatorCase{CompareOperator::Less, 5, 4, true},
                                           ComparatorCase{CompareOperator::Less, 5, 5, false},
                                           ComparatorCase{CompareOperator::Less, 5, 6, false},
                                           ComparatorCase{CompareOperator::GreaterOrEqual, 5, 5, true},
                                           ComparatorCase{CompareOperator::GreaterOrEqual, 5, 4, false},
                                           ComparatorCase{CompareOperator::LessOrEqual, 0, 0, true},
                                           ComparatorCase{CompareOperator::LessOrEqual, 0, 1, false},
                                           ComparatorCase{CompareOperator::LessOrEqual, 0, -1, true}),
                         [](const ::testing::TestParamInfo<ComparatorCase>& info) {
                             const auto& c = info.param;
                             // A minus sign is not allowed in a test name, so it is spelled out:
                             // the last row becomes LessOrEqual_0_tested_minus1.
                             const auto number = [](int n) { return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n); };
                             // The operator's number is the index, so the names have to be in the
                             // order of the enumeration.
                             return std::string(engine::assets::EnumNames<CompareOperator>::Names[static_cast<size_t>(c.op)]) + "_" +
                                    number(c.value) + "_tested_" + number(c.tested);
                         });

// A minimal owner of a comparator; the name given in Describe is the JSON key and the start of the
// path in error messages.
struct Condition {
    Comparator<int> Dust;
    template <class V>
    void Describe(V& v) { v("Dust", Dust); }
};

TEST(Comparator, ReadsOperatorsByNumberOrNameAndRefusesADamagedOne)
{
    engine::ScopedCapture log;
    Condition byNumber, byName, damaged;
    const auto read = [](Condition& into, const char* text) {
        const nlohmann::json json = nlohmann::json::parse(text);
        engine::assets::FieldReader reader(nullptr, "Tutorial.json", json);
        into.Describe(reader);
        // Comes after Describe, since only then is it known which fields were asked for.
        reader.ReportUnknownFields();
    };
    read(byNumber, R"({"Dust": {"Operator": 3, "Value": 100}})");
    read(byName, R"({"Dust": {"Operator": "Less", "Value": 2}})");
    // Number 3 is GreaterOrEqual, so 100 meets 100, while Less with 2 is not met by 2.
    EXPECT_TRUE(byNumber.Dust.IsMet(100));
    EXPECT_FALSE(byName.Dust.IsMet(2));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    // A number outside the enumeration is reported where it stands and becomes the neutral Equal.
    read(damaged, R"({"Dust": {"Operator": 7, "Value": 2}})");
    EXPECT_EQ(log->Count("Tutorial.json: field 'Dust.Operator': expected one of Equal, Greater, Less, GreaterOrEqual, LessOrEqual or a number from 0 to 4, got 7"), 1u);
    EXPECT_EQ(damaged.Dust.Operator, CompareOperator::Equal);
    EXPECT_TRUE(damaged.Dust.IsMet(2));

    // One that still arrives (set in code) is an invalid operation raised to the caller.
    const Comparator<int> broken{static_cast<CompareOperator>(5), 0};
    EXPECT_THROW(broken.IsMet(0), std::logic_error);
}

} // namespace
