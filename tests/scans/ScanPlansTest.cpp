// One table of cases per plan, run on real Windows-1251 pages written here in UTF-8.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScanTestSupport.h"
#include "scans/plans/AllPlans.h"

using namespace scantest;

namespace {

// Expect describes what one scan must leave behind. The helpers below fill it by aggregate order,
// so state must stay first and edit2 second.
struct Expect {
  std::uint8_t state = lsNotOnSite;
  std::string edit2{};                      // Windows-1251
  bool blue = false;                      // Panel1 painted clBlue
  std::string caption{};                    // last caption written into Edit5; "" none
  // When error is set, the scan must throw this text, and the state and Edit2 checks are skipped.
  std::optional<std::string> error{};       // EConvertError text
  std::optional<std::string> seriesAfter{}; // SeriesText after the scan, when checked
};

// The name becomes the gtest parameter name, so it must be unique and hold only letters, digits
// and underscores.
struct Case {
  std::string name{};
  const ScanPlan* plan = nullptr;
  std::string page{};
  std::string series{};  // Windows-1251
  std::string plate{};   // Edit1, Windows-1251
  Expect expect;
};

Expect Found(std::string_view completedLink) { return {lsFound, std::string(completedLink)}; }
// No link was captured, so Edit2 falls back to the region's catalogue page.
Expect FoundWithoutCapture() { return {lsFound, std::string(kRegionPage)}; }
Expect NotOnSite() { return {lsNotOnSite, std::string(NotOnSiteMessage())}; }
Expect NoPhoto() { return {lsNoPhoto, std::string(NoPhotoMessage())}; }
Expect WithBlue(Expect e) {
  e.blue = true;
  return e;
}
Expect WithCaption(Expect e, std::string_view captionUtf8) {
  e.caption = Cp(captionUtf8);
  return e;
}

// Links are written with a leading slash, so a page link "img/x.jpg" is expected as
// Root("/img/x.jpg"). The scan supplies that slash.
std::string Root(std::string_view link) { return std::string(kSiteRoot) + std::string(link); }

// What a plan's page looks like, enough to write its standard cases.
struct PlanFixture {
  std::string id{};
  const ScanPlan* plan = nullptr;
  std::string year{};
  std::vector<std::string> headings{};  // one per section, in plan order
  std::string series{};                 // SeriesText
  std::string entry{};                  // how the page spells the series
  std::string entryOtherCase{};         // the same letters in another case
  std::string other{};                  // an entry of another series
  // Tagged(colour, entry) must report no photo in every section.
  std::string colour{};                 // attribute that gives the colour tail
  std::string noEntry{};                // attribute of the no-entry tail; "" when none
  // There is one flag per heading. When it is false, the no-entry tail in that section leaves the
  // hit undecided.
  std::vector<bool> noEntryDecides{};   // per section
  // When set, a deciding no-entry tail also paints Panel1 blue.
  bool noEntryBlue = false;
  std::string plate{};
  // This is a block year the plan does not search for its headings.
  std::string otherYear = "1946";
};

// Puts one section's heading and list into a block of the fixture's year. The section index must
// be within headings.
std::string SectionPage(const PlanFixture& f, const std::string& list, std::size_t section = 0) {
  return Top() + Block(f.year) + Heading(f.headings[section]) + list + End() + Cp("</body>");
}

// Each case name is the fixture id, an underscore and the case name, e.g. "Moped_LinkImg". Every
// case uses the fixture's plate, and the series is the fixture's unless a case gives its own.
std::vector<Case> StandardCases(const PlanFixture& f) {
  std::vector<Case> cases;
  // The series override is UTF-8, and Cp converts it like the default.
  const auto add = [&](std::string name, std::string page, Expect expect,
                       std::optional<std::string> series = std::nullopt) {
    cases.push_back({f.id + "_" + name, f.plan, std::move(page), Cp(series.value_or(f.series)),
                     Cp(f.plate), std::move(expect)});
  };
  const auto list = [&](const std::string& body, std::size_t s = 0) {
    return SectionPage(f, body, s);
  };

  // Found, with every link form.
  add("LinkImg", list(Linked(f.entry, "img/x.jpg")), Found(Root("/img/x.jpg")));
  add("LinkImg2", list(Linked(f.entry, "/img2/x.jpg")), Found(Root("/img2/x.jpg")));
  add("LinkMiddleA", list(Linked(f.entry, "/MiddleA/x.jpg")), Found(Root("/MiddleA/x.jpg")));
  add("LinkHttp", list(Linked(f.entry, "http://photo.test/x.jpg")),
      Found("http://photo.test/x.jpg"));
  // Unlike img, img2 and MiddleA links, a "/content/view/" link is shown without the site root.
  add("LinkContent", list(Linked(f.entry, "/content/view/7/45/")), Found("/content/view/7/45/"));
  // Here the percent sign is kept, because the rewriting of "%" belongs to the Edit2 change
  // handler of the form, which RunScan does not use.
  add("LinkPercent", list(Linked(f.entry, "img/a%20b.jpg")), Found(Root("/img/a%20b.jpg")));

  // No photo.
  add("CommaBefore", list(Plain(f.other) + CommaBefore(f.entry)), NoPhoto());
  add("CommaAfter", list(CommaAfter(f.entry) + Plain(f.other)), NoPhoto());
  add("ColourTail", list(Tagged(f.colour, f.entry)), NoPhoto());
  // This linked entry is cut five bytes short and followed by ", Ж". It must still report no
  // photo, so the comma rule decides ahead of the link.
  add("CommaAfterBeatsLink",
      list(Linked(f.entry, "img/x.jpg").substr(0, Linked(f.entry, "img/x.jpg").size() - 5) +
           Cp(", Ж")),
      NoPhoto());

  // The no-entry tails, section by section.
  for (std::size_t s = 0; s < f.headings.size(); ++s) {
    const std::string n = std::to_string(s + 1);
    if (f.noEntry.empty()) {
      add("BlackNoEntryDecidesNothing" + n, list(Tagged("#000000", f.entry), s),
          FoundWithoutCapture());
      add("WhiteNoEntryDecidesNothing" + n, list(Tagged("#ffffff", f.entry), s),
          FoundWithoutCapture());
    } else if (f.noEntryDecides[s]) {
      const Expect notOnSite = f.noEntryBlue ? WithBlue(NotOnSite()) : NotOnSite();
      add("NoEntryTail" + n, list(Tagged(f.noEntry, f.entry), s), notOnSite);
      add("NoEntryTailWithCommaAfter" + n,
          list(Cp("<font color=\"" + f.noEntry + "\">" + f.entry + ", Ж"), s), NoPhoto());
    } else {
      add("NoEntryTailDecidesNothing" + n, list(Tagged(f.noEntry, f.entry), s),
          FoundWithoutCapture());
    }
    // Every section's own link is found, not only the first section's.
    add("FoundInSection" + n, list(Linked(f.entry, "img/s" + n + ".jpg"), s),
        Found(Root("/img/s" + n + ".jpg")));
  }

  // Not on the site.
  add("NoHit", list(Linked(f.other, "img/x.jpg") + Plain(f.other)), NotOnSite());
  // An empty page gives not on site, not an error.
  add("EmptyPage", "", NotOnSite());
  // The heading and entry stand outside any block, and a block of another year does not count, so
  // neither page opens a list.
  add("NoBlock", Top() + Heading(f.headings[0]) + Linked(f.entry, "img/x.jpg") + End(),
      NotOnSite());
  add("OtherBlockOnly",
      Top() + Block(f.otherYear) + Heading(f.headings[0]) + Linked(f.entry, "img/x.jpg") + End(),
      NotOnSite());

  // Hits that no rule decides.
  add("UndecidedThenLink", list(Plain(f.entry) + Linked(f.entry, "img/second.jpg")),
      Found(Root("/img/second.jpg")));
  add("UndecidedThenCommaBefore", list(Plain(f.entry) + Plain(f.other) + CommaBefore(f.entry)),
      NoPhoto());
  // Only undecided hits were seen, so the scan reports found with the region page.
  add("UndecidedOnly", list(Plain(f.entry) + Plain(f.other)), FoundWithoutCapture());
  // The series counts as a hit even inside a longer run of letters, but no rule decides it.
  add("HitInsideLongerRun", list(Plain("Ж" + f.entry + "Ж")), FoundWithoutCapture());

  // Where the list stands.
  add("HeadingOnlyInLaterBlock",
      Top() + Block(f.year) + Cp("<p>Пока пусто.</p>") + Block(f.otherYear) +
          Heading(f.headings[0]) + Linked(f.entry, "img/later.jpg") + End(),
      Found(Root("/img/later.jpg")));
  // End() straight after the heading closes an empty list. The linked entry after it is never
  // searched.
  add("EmptyList", Top() + Block(f.year) + Heading(f.headings[0]) + End() +
                       Linked(f.entry, "img/x.jpg") + End(),
      NotOnSite());
  // Within one block only the first list under the heading is searched. A second block of the year
  // starts the search again.
  add("SecondListNotSearched",
      Top() + Block(f.year) + Heading(f.headings[0]) + Plain(f.other) + End() +
          Heading(f.headings[0]) + Linked(f.entry, "img/x.jpg") + End(),
      NotOnSite());
  add("SecondBlockSearchedAgain",
      Top() + Block(f.year) + Heading(f.headings[0]) + Plain(f.other) + End() + Block(f.year) +
          Heading(f.headings[0]) + Linked(f.entry, "img/again.jpg") + End(),
      Found(Root("/img/again.jpg")));
  // The page ends inside the list with the entry as its last bytes. That is still an undecided
  // hit, not a read past the end.
  add("LettersEndThePage",
      Top() + Block(f.year) + Heading(f.headings[0]) + Plain(f.other) + Cp("<i>x</i> ") +
          Cp(f.entry),
      FoundWithoutCapture());
  add("LinkedEntryWithoutEnd",
      Top() + Block(f.year) + Heading(f.headings[0]) + Linked(f.entry, "img/last.jpg"),
      Found(Root("/img/last.jpg")));

  // Letters.
  add("LettersDifferInCase", list(Linked(f.entryOtherCase, "img/x.jpg")), NotOnSite());
  // The shortened series matches neither the linked entry nor the comma entry of the full series.
  add("ShortSeriesText", list(Linked(f.entry, "img/x.jpg") + CommaBefore(f.entry)), NotOnSite(),
      f.series.substr(0, f.series.size() - 2));  // one Cyrillic letter fewer

  // Several sections: plan order, not page order.
  if (f.headings.size() > 1) {
    const std::string first = Heading(f.headings.front());
    const std::string last = Heading(f.headings.back());
    add("PlanOrderBeatsPageOrder",
        Top() + Block(f.year) + last + Linked(f.entry, "img/last.jpg") + End() + first +
            Tagged(f.colour, f.entry) + End(),
        NoPhoto());
    // An undecided hit in the first section lets the later section decide. A later section is
    // searched even when the first heading is absent.
    add("UndecidedFirstSectionThenLaterSection",
        Top() + Block(f.year) + last + Linked(f.entry, "img/last.jpg") + End() + first +
            Plain(f.entry) + End(),
        Found(Root("/img/last.jpg")));
    add("LaterSectionWithoutFirst",
        Top() + Block(f.year) + last + Linked(f.entry, "img/only.jpg") + End(),
        Found(Root("/img/only.jpg")));
  }
  return cases;
}

// The no-entry tail "#000000" decides not on site here, without painting Panel1 blue.
const PlanFixture kBlack1958Moto{
    .id = "Black1958Moto", .plan = &Black1958MotoPlan, .year = "1958",
    .headings = {"Мотоциклы:"}, .series = "АБВ", .entry = "АБВ", .entryOtherCase = "абв",
    .other = "ЭЮЯ", .colour = "black", .noEntry = "#000000", .noEntryDecides = {true}};
// The heading keeps its three trailing spaces. The moped cases below show the series may start
// right after them.
const PlanFixture kMoped{
    .id = "Moped", .plan = &MopedPlan, .year = "1958", .headings = {"Мопеды:   "},
    .series = "АБВ", .entry = "АБВ", .entryOtherCase = "аБВ", .other = "ЭЮЯ",
    .colour = "black", .noEntry = "#000000", .noEntryDecides = {true}};
// The 1936 plans have no no-entry attribute, so their tails only make undecided hits.
const PlanFixture kBlack1936Car{
    .id = "Black1936Car", .plan = &Black1936CarPlan, .year = "1936",
    .headings = {"Легковые автомобили:"}, .series = "АБ", .entry = "АБ",
    .entryOtherCase = "Аб", .other = "ЭЮ", .colour = "black"};
const PlanFixture kBlack1936Moto{
    .id = "Black1936Moto", .plan = &Black1936MotoPlan, .year = "1936",
    .headings = {"Мотоциклы:"}, .series = "АБ", .entry = "АБ", .entryOtherCase = "аб",
    .other = "ЭЮ", .colour = "black"};
// Only the police and state sections (indices 3 and 4) treat the "#ffffff" tail as not on site,
// and there it paints Panel1 blue.
const PlanFixture kWhiteCar{
    .id = "WhiteCar", .plan = &WhiteCarPlan, .year = "1977",
    .headings = {"Выданные с '80 для легковых автомобилей:", "Легковые такси:",
                 "Привилегированные серии:", "Милицейские серии:", "Государственные легковые"},
    .series = "АБВ", .entry = "АБВ", .entryOtherCase = "абв", .other = "ЭЮЯ",
    .colour = "white", .noEntry = "#ffffff",
    .noEntryDecides = {false, false, false, true, true}, .noEntryBlue = true};
const PlanFixture kWhiteLorry{
    .id = "WhiteLorry", .plan = &WhiteLorryPlan, .year = "1977",
    .headings = {"Выданные с '80 для грузовых автомобилей:", "Районные грузовики/автобусы:",
                 "Государственные грузовые"},
    .series = "АБВ", .entry = "АБВ", .entryOtherCase = "АбВ", .other = "ЭЮЯ",
    .colour = "white", .noEntry = "#ffffff", .noEntryDecides = {false, false, true},
    .noEntryBlue = true};
const PlanFixture kWhiteMoto{
    .id = "WhiteMoto", .plan = &WhiteMotoPlan, .year = "1977",
    .headings = {"Мотоциклы:", "Милицейские мотоциклы, их серии:"}, .series = "АБВ",
    .entry = "АБВ", .entryOtherCase = "абв", .other = "ЭЮЯ", .colour = "white",
    .noEntry = "#ffffff", .noEntryDecides = {true, true}};
// The page spells the series "АБВ" as "вАБ": its last letter comes first and in lower case.
const PlanFixture kWhitePrivate{
    .id = "WhitePrivate", .plan = &WhitePrivatePlan, .year = "1977",
    .headings = {"Личные знаки 1977 для автомобилей и мотоциклов частников, в том числе:",
                 "Автомобили и мотоциклы их владельцев:"},
    .series = "АБВ", .entry = "вАБ", .entryOtherCase = "ВАБ", .other = "яЭЮ",
    .colour = "white", .noEntry = "#ffffff", .noEntryDecides = {true, true}};
// Only this fixture sets a plate. It is never converted here, because the 1958 trailer section has
// no ministry units.
const PlanFixture kTrailer1958{
    .id = "Traktor1965Trailer", .plan = &Traktor1965TrailerPlan, .year = "1958",
    .headings = {"Тракторные прицепы"}, .series = "АБ", .entry = "АБ", .entryOtherCase = "аБ",
    .other = "ЭЮ", .colour = "trakt", .plate = "30 00 АБ"};

// Series and plate are converted to Windows-1251 here. The page is passed as built, since the page
// helpers already produce Windows-1251.
Case Make(std::string name, const ScanPlan& plan, std::string page, std::string seriesUtf8,
          std::string plateUtf8, Expect expect) {
  return {std::move(name), &plan, std::move(page), Cp(seriesUtf8), Cp(plateUtf8),
          std::move(expect)};
}

// ---- Cases of single plans ----

std::vector<Case> Black1958Cases() {
  // One moto page serves two plans. The moped plan must not take the moto list for its own, while
  // the moto plan finds it.
  const std::string motoPage =
      SectionPage(kBlack1958Moto, Linked("АБВ", "img/moto.jpg"));
  // The cases show that a tail closed with "/" and one further byte still decides no photo. A
  // comma directly before the entry, with no space, decides nothing. Letters are searched only
  // from the series start after the heading's spaces.
  return {
      Make("Black1958Moto_AckTailWithOneFurtherByte", Black1958MotoPlan,
           SectionPage(kBlack1958Moto, Cp("<font color=\"black\"/АБВ ")), "АБВ", "",
           NoPhoto()),
      Make("Moped_MotoListIsNotTheMopedList", MopedPlan, motoPage, "АБВ", "", NotOnSite()),
      Make("Black1958Moto_FindsTheMotoList", Black1958MotoPlan, motoPage, "АБВ", "",
           Found(Root("/img/moto.jpg"))),
      Make("Moped_LettersBeforeTheSeriesStartAreNotSearched", MopedPlan,
           Top() + Block("1958") + Cp("<p>Мопеды:АБВ ") + Plain("ЭЮЯ") + End(), "АБВ", "",
           NotOnSite()),
      Make("Moped_LettersAtTheSeriesStart", MopedPlan,
           Top() + Block("1958") + Cp("<p>Мопеды:   АБВ ") + End(), "АБВ", "",
           FoundWithoutCapture()),
      Make("Black1958Moto_CommaDirectlyBeforeDecidesNothing", Black1958MotoPlan,
           SectionPage(kBlack1958Moto, Cp("Ж,АБВ ")), "АБВ", "", FoundWithoutCapture()),
  };
}

std::vector<Case> Black1936Cases() {
  // Under the car plan, a three-letter entry with a comma is a hit for "АБ", yet its comma rule
  // does not apply. The paragraph "ЖвЖЖмЖЖЖлЖ:" still opens the car list, so not every byte of the
  // heading is compared. The moto plan takes its list from a later block, even one of 1958.
  return {
      Make("Black1936Car_ThreeLetterEntryWithCommaIsAHitRuleTwoMisses", Black1936CarPlan,
           SectionPage(kBlack1936Car, Cp(" АБВ, Ж ")), "АБ", "", FoundWithoutCapture()),
      Make("Black1936Car_HeadingAfterAnyByte", Black1936CarPlan,
           Top() + Block("1936") + Cp("<p>ЖвЖЖмЖЖЖлЖ:") + Linked("АБ", "img/x.jpg") + End(), "АБ",
           "", Found(Root("/img/x.jpg"))),
      Make("Black1936Moto_MotoListOfLaterBlock", Black1936MotoPlan,
           Top() + Block("1936") + Heading("Легковые автомобили:") + Plain("ЭЮ") + End() +
               Block("1958") + Heading("Мотоциклы:") + Linked("АБ", "img/m58.jpg") + End(),
           "АБ", "", Found(Root("/img/m58.jpg"))),
  };
}

std::vector<Case> WhiteCases() {
  const PlanFixture& car = kWhiteCar;
  // The section order outweighs page order across the 1977 plans. A lorry tail in section two
  // stays undecided. In the moto plan, a no-entry tail after an undecided hit reports not on site
  // without blue, and a series start inside the long heading is an undecided hit.
  return {
      Make("WhiteCar_Rule3InSection1BeatsLinkInSection4", WhiteCarPlan,
           Top() + Block("1977") + Heading(car.headings[3]) + Linked("АБВ", "img/m.jpg") +
               End() + Heading(car.headings[0]) + Tagged("white", "АБВ") + End(),
           "АБВ", "", NoPhoto()),
      Make("WhiteCar_BlueNoEntryAfterUndecidedHit", WhiteCarPlan,
           Top() + Block("1977") + Heading(car.headings[0]) + Tagged("#ffffff", "АБВ") + End() +
               Heading(car.headings[4]) + Tagged("#ffffff", "АБВ") + End(),
           "АБВ", "", WithBlue(NotOnSite())),
      Make("WhiteLorry_NoEntryOnlyInSectionThree", WhiteLorryPlan,
           Top() + Block("1977") + Heading(kWhiteLorry.headings[1]) + Tagged("#ffffff", "АБВ") +
               End(),
           "АБВ", "", FoundWithoutCapture()),
      Make("WhiteMoto_UndecidedInOneThenNoEntryInTwo", WhiteMotoPlan,
           Top() + Block("1977") + Heading(kWhiteMoto.headings[0]) + Plain("АБВ") + End() +
               Heading(kWhiteMoto.headings[1]) + Tagged("#ffffff", "АБВ") + End(),
           "АБВ", "", NotOnSite()),
      Make("WhiteMoto_SeriesStartInsideTheLongHeading", WhiteMotoPlan,
           Top() + Block("1977") + Cp("<p>Милицейские АБВ циклы, их серии:") + End(), "АБВ", "",
           FoundWithoutCapture()),
  };
}

std::vector<Case> PrivateCases() {
  const PlanFixture& f = kWhitePrivate;
  const auto in = [&](const std::string& body, std::size_t s) { return SectionPage(f, body, s); };
  // The letter "r" before the entry decides no photo only in section two. The "note" tail and an
  // unclosed font tag decide no photo in either section. Entries spelled in the order of
  // SeriesText are not hits.
  std::vector<Case> cases = {
      Make("WhitePrivate_LetterRInSectionTwo", WhitePrivatePlan, in(Cp("rxyzвАБ "), 1), "АБВ",
           "", NoPhoto()),
      Make("WhitePrivate_LetterRInSectionOneDecidesNothing", WhitePrivatePlan,
           in(Cp("rxyzвАБ "), 0), "АБВ", "", FoundWithoutCapture()),
      Make("WhitePrivate_TeTailSectionOne", WhitePrivatePlan, in(Tagged("note", "вАБ"), 0),
           "АБВ", "", NoPhoto()),
      Make("WhitePrivate_TeTailSectionTwo", WhitePrivatePlan, in(Tagged("note", "вАБ"), 1),
           "АБВ", "", NoPhoto()),
      Make("WhitePrivate_IteTailWithoutBracket", WhitePrivatePlan,
           in(Cp("<font color=\"white\" вАБ "), 1), "АБВ", "", NoPhoto()),
      Make("WhitePrivate_SeriesTextOrderIsNotAHit", WhitePrivatePlan,
           in(Linked("АБВ", "img/x.jpg") + Linked("абв", "img/y.jpg"), 0), "АБВ", "",
           NotOnSite()),
  };
  // Make fills no seriesAfter, so it is set on the built case. A found scan leaves SeriesText in
  // capitals; "абВ" becomes "АБВ" in place.
  Case same = Make("WhitePrivate_SeriesTextKeepsItsCapitals", WhitePrivatePlan,
                   in(Linked("вАБ", "img/p.jpg"), 0), "АБВ", "", Found(Root("/img/p.jpg")));
  same.expect.seriesAfter = Cp("АБВ");
  cases.push_back(same);
  Case recased = Make("WhitePrivate_SeriesTextIsRecasedInPlace", WhitePrivatePlan,
                      in(Linked("вАБ", "img/p.jpg"), 0), "абВ", "", Found(Root("/img/p.jpg")));
  recased.expect.seriesAfter = Cp("АБВ");
  cases.push_back(recased);
  // The page has no heading, so no list is searched and SeriesText keeps its lower-case letters.
  Case untouched = Make("WhitePrivate_NoHeadingNoRecasing", WhitePrivatePlan,
                        Top() + Block("1977") + Linked("вАБ", "img/p.jpg"), "абВ", "",
                        NotOnSite());
  untouched.expect.seriesAfter = Cp("абВ");
  cases.push_back(untouched);
  return cases;
}

// ---- The tractor-trailer ministry units ----

// A ministry heading and its trailer list: the list starts 22 bytes after "епы:".
std::string Unit(std::string_view headingUtf8, const std::string& list) {
  // The "\n" after "</h3>" belongs to the unit, so every trailer list stands at the same distance
  // from its heading.
  return Cp("<h3>" + std::string(headingUtf8) + "</h3>\nТракторные прицепы:<ul class=\"list\">\n") +
         list + End();
}
// The entry carries a "No. 3000:" range before the series. Under the first ministry heading, that
// range is compared with the plate number.
std::string RangedLinked(std::string_view series, std::string_view link) {
  return Cp("<a href=\"" + std::string(link) + "\" class=\"link\">No. 3000: " +
            std::string(series) + "</a> ");
}
std::string RangedNoPhoto(std::string_view series) {
  return Cp("<span class=\"trakt\">No. 3000: " + std::string(series) + "</span> ");
}
// Wraps the units in one 1965 block and closes the body.
std::string Ministries(const std::string& units) {
  return Top() + Block("1965") + units + Cp("</body>");
}

constexpr const char* kRow1 = "Химического и нефтяного машиностроения:";
constexpr const char* kRow2 = "Геологии:";
constexpr const char* kRow3 = "Лёгкой промышленности:";
constexpr const char* kRow4 = "Мясной и молочной промышленности:";
constexpr const char* kRow7 = "Внутренних дел:";
constexpr const char* kRow9 = "Промышленного строительства:";
constexpr const char* kRow20 =
    "Другие общесоюзные и союзно-республиканские мин-ва и ведомства, а также "
    "республиканские мин-ва и ведомства РСФСР:";
// Each caption is "Общие тракторные прицепы - " plus the ministry heading without its trailing
// colon.
constexpr const char* kCaption1 =
    "Общие тракторные прицепы - Химического и нефтяного машиностроения";
constexpr const char* kCaption2 = "Общие тракторные прицепы - Геологии";
constexpr const char* kCaption3 = "Общие тракторные прицепы - Лёгкой промышленности";
constexpr const char* kCaption7 = "Общие тракторные прицепы - Внутренних дел";
constexpr const char* kCaption9 = "Общие тракторные прицепы - Промышленного строительства";
constexpr const char* kCaption20 =
    "Общие тракторные прицепы - Другие общесоюзные и союзно-республиканские мин-ва и "
    "ведомства, а также республиканские мин-ва и ведомства РСФСР";

// The plate number joins the plate's first two characters with the two after the space. For
// example, "30 00 АБ" gives 3000, the range's upper bound, and "00 01" gives 1, the lower bound.
// "30 01" (3001), "00 00" and "-1 00" fall outside and report not on site. The letters are taken
// from the plate and upper-cased, not from SeriesText.
std::vector<Case> TrailerCases() {
  const ScanPlan& p = Traktor1965TrailerPlan;
  const std::string row1Linked = Ministries(Unit(kRow1, RangedLinked("АБ", "img/r1.jpg")));
  // Ministry rows are searched in row order, not page order. Row 4 comes before row 7, so row 7's
  // caption is the last one written when both are undecided. A heading without its own list uses
  // the next list, and a 1958 trailer section decides without any caption.
  std::vector<Case> cases = {
      Make("Trailer_Row3CommaAfter", p, Ministries(Unit(kRow3, CommaAfter("АБ"))), "АБ",
           "30 00 АБ", WithCaption(NoPhoto(), kCaption3)),
      Make("Trailer_Row1InRangeUpperBound", p, row1Linked, "АБ", "30 00 АБ",
           WithCaption(Found(Root("/img/r1.jpg")), kCaption1)),
      Make("Trailer_Row1InRangeLowerBound", p, row1Linked, "АБ", "00 01 АБ",
           WithCaption(Found(Root("/img/r1.jpg")), kCaption1)),
      Make("Trailer_Row1AboveRange", p, row1Linked, "АБ", "30 01 АБ", NotOnSite()),
      Make("Trailer_Row1Zero", p, row1Linked, "АБ", "00 00 АБ", NotOnSite()),
      Make("Trailer_Row1Negative", p, row1Linked, "АБ", "-1 00 АБ", NotOnSite()),
      Make("Trailer_Row1RangedNoPhoto", p, Ministries(Unit(kRow1, RangedNoPhoto("АБ"))), "АБ",
           "12 34 АБ", WithCaption(NoPhoto(), kCaption1)),
      Make("Trailer_Row1PlainRulesDoNotApply", p,
           Ministries(Unit(kRow1, CommaBefore("АБ") + Tagged("trakt", "АБ"))), "АБ", "12 34 АБ",
           WithCaption(FoundWithoutCapture(), kCaption1)),
      Make("Trailer_Row2PlainLinkAtFourteenDecidesNothing", p,
           Ministries(Unit(kRow2, RangedLinked("АБ", "img/x.jpg"))), "АБ", "12 34 АБ",
           WithCaption(FoundWithoutCapture(), kCaption2)),
      Make("Trailer_RowOrderBeatsPageOrder", p,
           Ministries(Unit(kRow9, Linked("АБ", "img/r9.jpg")) + Unit(kRow2, Tagged("trakt", "АБ"))),
           "АБ", "12 34 АБ", WithCaption(NoPhoto(), kCaption2)),
      Make("Trailer_UndecidedRow4ThenDecidingRow9", p,
           Ministries(Unit(kRow4, Plain("АБ")) + Unit(kRow9, Linked("АБ", "img/r9.jpg"))), "АБ",
           "12 34 АБ", WithCaption(Found(Root("/img/r9.jpg")), kCaption9)),
      Make("Trailer_UndecidedEverywhereKeepsLastCaption", p,
           Ministries(Unit(kRow7, Plain("АБ")) + Unit(kRow4, Plain("АБ"))), "АБ", "12 34 АБ",
           WithCaption(FoundWithoutCapture(), kCaption7)),
      Make("Trailer_Row20WithoutColon", p,
           Ministries(Unit(kRow20, Linked("АБ", "/img2/r20.jpg"))), "АБ", "12 34 АБ",
           WithCaption(Found(Root("/img2/r20.jpg")), kCaption20)),
      Make("Trailer_HeadingWithoutOwnListUsesTheNextList", p,
           Ministries(Cp("<h3>Геологии:</h3>\n") + Unit(kRow3, Tagged("trakt", "АБ"))), "АБ",
           "12 34 АБ", WithCaption(NoPhoto(), kCaption2)),
      Make("Trailer_HeadingWithoutAnyListSearchesNothing", p,
           Ministries(Cp("<h3>Геологии:</h3>\n") + Plain("АБ") + Linked("АБ", "img/x.jpg")),
           "АБ", "12 34 АБ", NotOnSite()),
      Make("Trailer_LettersComeFromThePlateText", p, Ministries(Unit(kRow2, Tagged("trakt", "АБ"))),
           "ЖЖ", "12 34 аб", WithCaption(NoPhoto(), kCaption2)),
      Make("Trailer_ShortPlateText", p, Ministries(Unit(kRow2, Tagged("trakt", "АБ"))), "АБ",
           "12 34 А", NotOnSite()),
      Make("Trailer_MinistryLettersDifferInCase", p, Ministries(Unit(kRow2, Tagged("trakt", "аб"))),
           "АБ", "12 34 АБ", NotOnSite()),
      Make("Trailer_1958BlockFirstDecidesWithoutCaption", p,
           Top() + Block("1958") + Heading("Тракторные прицепы") + Linked("АБ", "img/t58.jpg") +
               End() + Block("1965") + Unit(kRow2, Tagged("trakt", "АБ")),
           "АБ", "12 34 АБ", Found(Root("/img/t58.jpg"))),
      Make("Trailer_1965BlockFirstThenTheTrailerSection", p,
           Top() + Block("1965") + Unit(kRow2, Plain("ЭЮ")) + Block("1958") +
               Heading("Тракторные прицепы") + Linked("АБ", "img/t58.jpg") + End(),
           "АБ", "12 34 АБ", Found(Root("/img/t58.jpg"))),
      Make("Trailer_SecondMinistryBlockRunsTheUnitsAgain", p,
           Top() + Block("1965") + Unit(kRow2, Plain("ЭЮ")) + Block("1965") +
               Unit(kRow2, Linked("АБ", "img/again.jpg")),
           "АБ", "12 34 АБ", WithCaption(Found(Root("/img/again.jpg")), kCaption2)),
      Make("Trailer_HeadingInLaterBlock", p,
           Top() + Block("1965") + Cp("<p>Пусто</p>") + Block("1946") +
               Unit(kRow3, Tagged("trakt", "АБ")),
           "АБ", "12 34 АБ", WithCaption(NoPhoto(), kCaption3)),
      Make("Trailer_PlateNoNumberWithoutRow1HeadingRunsToItsReport", p,
           Ministries(Unit(kRow2, Tagged("trakt", "АБ"))), "АБ", "ав 00 АБ",
           WithCaption(NoPhoto(), kCaption2)),
  };

  // The default Expect carries no caption and no blue, and the error replaces the state checks.
  Case noNumber = Make("Trailer_PlateNumberIsNoNumber", p, row1Linked, "АБ", "ав 00 АБ", {});
  noNumber.expect.error = Cp("'АВ00' is not a valid integer value");
  cases.push_back(noNumber);
  // The first ministry heading converts the plate even when no list follows. Here "x" fails as
  // "X".
  Case noList = Make("Trailer_Row1WithoutListStillConvertsThePlate", p,
                     Ministries(Cp("<h3>") + Cp(kRow1) + Cp("</h3>")), "АБ", "x", {});
  noList.expect.error = Cp("'X' is not a valid integer value");
  cases.push_back(noList);
  return cases;
}

// The standard cases of every fixture come first, then the plan-specific ones, all in one list
// that gtest instantiates once.
std::vector<Case> AllCases() {
  std::vector<Case> all;
  for (const PlanFixture* f : {&kBlack1958Moto, &kMoped, &kBlack1936Car, &kBlack1936Moto,
                               &kWhiteCar, &kWhiteLorry, &kWhiteMoto, &kWhitePrivate,
                               &kTrailer1958})
    for (Case& c : StandardCases(*f)) all.push_back(std::move(c));
  // Each vector is taken by value, so moving its cases out leaves the temporaries in the
  // initializer list untouched.
  for (auto cases : {Black1958Cases(), Black1936Cases(), WhiteCases(), PrivateCases(),
                     TrailerCases()})
    for (Case& c : cases) all.push_back(std::move(c));
  return all;
}

class PlanCaseTest : public testing::TestWithParam<Case> {};

TEST_P(PlanCaseTest, Outcome) {
  const Case& c = GetParam();
  std::string disagreement;
  // RunScan fills disagreement when the engine and the plain walk end differently. An empty string
  // means they agree.
  const ScanRun run = RunScan(*c.plan, c.page, c.series, c.plate, &disagreement);
  SCOPED_TRACE(Utf8(c.page));
  EXPECT_EQ(disagreement, "") << "engine and plain walk differ";
  EXPECT_EQ(run.error, c.expect.error);
  if (!c.expect.error) {
    EXPECT_EQ(int(run.outcome.state), int(c.expect.state));
    // The outcome RunScan returns and the global LookupState must both carry the expected state.
    EXPECT_EQ(int(LookupState), int(c.expect.state));
    EXPECT_EQ(Utf8(run.edit2), Utf8(c.expect.edit2));
    EXPECT_EQ(ScanReportGreen(run.outcome), c.expect.state == lsFound);
  }
  // Blue and caption are checked even for error cases, so a throwing scan must have painted
  // nothing blue and written no caption.
  EXPECT_EQ(run.sink.PaintedBlue(), c.expect.blue);
  EXPECT_EQ(Utf8(run.sink.LastCaption()), Utf8(c.expect.caption));
  if (c.expect.seriesAfter) {
    EXPECT_EQ(Utf8(run.seriesAfter), Utf8(*c.expect.seriesAfter));
  }
}

// The case name given here becomes the test name, e.g. Plans/PlanCaseTest.Outcome/Moped_LinkImg.
INSTANTIATE_TEST_SUITE_P(Plans, PlanCaseTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
