// Numbers written each language's way: grouping from the language's size on, the decimal mark and
// the short thousands, at the ends of an int too; and which language's way the loaded table gives.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "LocalizationContext.h"
#include "localization/NumberText.h"

namespace whirl {
namespace {

enum class Form { whole, decimal, thousands };

struct Case {
  const char* code;
  Form form;
  long long value;
  int decimals;
  const char* text;
};

NumberText Written(const Case& c) {
  const NumberConventions& in = NumberConventions::Of(c.code);
  switch (c.form) {
    case Form::whole:
      return NumberText::Whole(static_cast<int>(c.value), in);
    case Form::decimal:
      return NumberText::Decimal(c.value, c.decimals, in);
    case Form::thousands:
      break;
  }
  return NumberText::Thousands(static_cast<int>(c.value), c.decimals, in);
}

TEST(NumberText, EachLanguageGroupsMarksDecimalsAndShortensThousandsItsOwnWay) {
  using enum Form;
  const Case cases[] = {
      {"EN", whole, 0, 0, "0"},
      {"EN", whole, 999, 0, "999"},
      {"EN", whole, 1000, 0, "1,000"},
      {"EN", whole, 12500, 0, "12,500"},
      {"EN", whole, -12500, 0, "-12,500"},
      {"EN", whole, INT_MAX, 0, "2,147,483,647"},
      {"EN", whole, INT_MIN, 0, "-2,147,483,648"},
      {"DE", whole, 12500, 0, "12.500"},
      {"IT", whole, 1234567, 0, "1.234.567"},
      {"PT", whole, 1000, 0, "1.000"},
      {"TR", whole, 12500, 0, "12.500"},
      {"ES", whole, 9999, 0, "9999"},  // four digits stay together
      {"ES", whole, 12500, 0, "12.500"},
      {"FR", whole, 12500, 0, "12\u202F500"},
      {"RU", whole, 1000, 0, "1\u00A0000"},

      {"EN", decimal, 125, 2, "1.25"},
      {"EN", decimal, 5, 2, "0.05"},
      {"EN", decimal, -5, 2, "-0.05"},
      {"DE", decimal, 125, 2, "1,25"},
      {"ES", decimal, 123456, 2, "1234,56"},
      {"EN", decimal, 1234567, 9, "1,234.567"},  // at most three decimals
      {"EN", decimal, 42, -1, "42"},

      {"EN", thousands, 1000, 2, "1.00K"},
      {"EN", thousands, 2500, 2, "2.50K"},
      {"EN", thousands, 10000, 1, "10.0K"},
      {"EN", thousands, 10250, 1, "10.3K"},  // half away from zero
      {"EN", thousands, 10249, 1, "10.2K"},
      {"EN", thousands, -1550, 1, "-1.6K"},
      {"EN", thousands, 123456, 1, "123.5K"},
      {"EN", thousands, 1234567, 2, "1,234.57K"},
      {"EN", thousands, 1500, 0, "2K"},
      {"EN", thousands, INT_MAX, 2, "2,147,483.65K"},
      {"EN", thousands, INT_MIN, 3, "-2,147,483.648K"},
      {"DE", thousands, 1500, 1, "1,5K"},
      {"ES", thousands, 1234567, 2, "1234,57K"},
      {"FR", thousands, 12500, 1, "12,5k"},
      {"IT", thousands, 12500, 1, "12,5K"},
      {"PT", thousands, 12500, 1, "12,5K"},
      {"RU", thousands, 12500, 1, "12,5\u041A"},
      {"TR", thousands, 12500, 1, "12,5B"},
      {"XX", thousands, 12500, 1, "12.5K"},  // a code without its own: English
      {"", whole, 12500, 0, "12,500"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Written(c).view(), std::string_view(c.text)) << c.code << " " << c.value;
}

TEST(NumberText, TheLoadedTablesLanguageWritesTheNumbers) {
  EXPECT_EQ(NumberText::Whole(12500).view(), "12,500") << "no manager: English";

  LocalizationContext context;
  for (const char* code : {"EN", "DE"}) context.WriteMarkedTable(code);
  context.manager->forcedLang = "DE";
  context.manager->Init();
  EXPECT_EQ(NumberText::Whole(12500).view(), "12.500");
  EXPECT_EQ(NumberText::Thousands(12500, 1).view(), "12,5K");
  EXPECT_EQ(NumberText::Decimal(125, 2).view(), "1,25");

  // A table that is not shipped falls back to the default one, and so do its numbers.
  context.manager->forcedLang = "FR";
  context.manager->Init();
  ASSERT_EQ(context.manager->loadedCode, "EN");
  EXPECT_EQ(NumberText::Whole(12500).view(), "12,500");
}

}  // namespace
}  // namespace whirl
