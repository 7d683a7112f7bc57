// The main window as the user meets it: its parts, their places and settings,
// and the result field's rewrite.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "Cp1251.h"
#include "Unit1.h"
#include "platform/Text1251.h"

namespace {

// Gives the QString that FromCp1251 makes of CP1251 bytes, so an expectation written with W1251_SV
// is compared in the same form as the text the window holds.
QString Text(std::string_view cp1251) { return FromCp1251(cp1251); }

// Form1 is null before any window exists, points at the window while it lives and is null again
// once it is destroyed; the inner braces end the form's life before the last check, and the first
// check fails if an earlier test left a window alive.
TEST(WindowTest, Form1IsTheWindowFromItsCreationToItsEnd) {
  EXPECT_EQ(Form1, nullptr);
  {
    TForm1 form;
    EXPECT_EQ(Form1, &form);
  }
  EXPECT_EQ(Form1, nullptr);
}

// Size, minimum and maximum are all 936 by 771, so the frame cannot be made bigger or smaller; the
// flags take away maximise but keep minimise and the system menu.
TEST(WindowTest, HasAFixedClientAreaWithoutMaximise) {
  TForm1 form;
  EXPECT_EQ(form.size(), QSize(936, 771));
  EXPECT_EQ(form.minimumSize(), QSize(936, 771));
  EXPECT_EQ(form.maximumSize(), QSize(936, 771));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(form.windowTitle(),
            QString::fromUtf8("Vellmark — мгновенно узнай наличие фото или серии на сайте * 08/04/2018 *"));
  EXPECT_FALSE(form.windowIcon().isNull());
  // Shown first so the resize reaches a live window; with minimum and maximum pinned, asking for
  // 1200 by 900 must leave 936 by 771.
  form.show();
  form.resize(1200, 900);
  EXPECT_EQ(form.size(), QSize(936, 771));
}

// One expected part: its object name, its direct parent's object name, its geometry in the
// parent's coordinates and its caption.
struct PartPlace {
  const char* name;
  const char* parent;
  QRect bounds;
  const char* caption;  // UTF-8; null when the part has none to check
};

void PrintTo(const PartPlace& p, std::ostream* out) { *out << p.name; }

class WindowPartTest : public testing::TestWithParam<PartPlace> {};

// Finds the part by object name at any depth under the form, then checks its direct parent's name,
// its geometry and, when one is given, its caption.
TEST_P(WindowPartTest, StandsInItsParentWithItsCaption) {
  TForm1 form;
  const PartPlace& part = GetParam();
  auto* widget = form.findChild<QWidget*>(QString::fromLatin1(part.name));
  ASSERT_NE(widget, nullptr) << part.name;
  EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(part.parent));
  EXPECT_EQ(widget->geometry(), part.bounds);
  // A null caption skips the check, while an empty one demands that the part show no text.
  if (part.caption == nullptr) return;
  // The caption is a group box's title, a button's text or a line edit's text, whichever cast
  // succeeds; a part of none of these kinds keeps an empty caption, so only an empty expectation
  // can pass for it.
  QString caption;
  if (auto* box = qobject_cast<QGroupBox*>(widget)) caption = box->title();
  if (auto* button = qobject_cast<QPushButton*>(widget)) caption = button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) caption = edit->text();
  EXPECT_EQ(caption, QString::fromUtf8(part.caption));
}

// Geometry is in parent coordinates: Image1 at 8,8 with side 497 sits inside Panel1's 510 square
// and leaves a rim of 5 on the right and bottom.
INSTANTIATE_TEST_SUITE_P(
    Parts, WindowPartTest,
    testing::Values(PartPlace{"GroupBox1", "Form1", {4, 4, 929, 760}, ""},
                    PartPlace{"Panel1", "GroupBox1", {408, 16, 510, 510}, nullptr},
                    PartPlace{"Image1", "Panel1", {8, 8, 497, 497}, nullptr},
                    PartPlace{"GroupBox2", "GroupBox1", {7, 3, 392, 55}, " Загрузить фото для работы"},
                    PartPlace{"Edit1", "GroupBox2", {16, 21, 121, 21}, ""},
                    PartPlace{"Button1", "GroupBox2", {143, 19, 242, 25}, "Открыть файл"},
                    PartPlace{"Button3", "GroupBox3", {16, 24, 257, 25}, "Легковой / выездной гос номер"},
                    PartPlace{"Panel6", "GroupBox3", {288, 117, 73, 26}, nullptr},
                    PartPlace{"Panel5", "GroupBox9", {288, 21, 73, 26}, nullptr},
                    PartPlace{"Edit5", "GroupBox10", {16, 17, 481, 21}, ""},
                    PartPlace{"GroupBox11", "GroupBox1", {7, 480, 392, 86}, "Трактора и тракторные прицепы (1965 г.)"},
                    PartPlace{"Button19", "GroupBox12", {15, 52, 257, 25}, "Черный мото"},
                    PartPlace{"Button22", "GroupBox11", {17, 52, 257, 25}, "Желтый тракторный прицеп"},
                    PartPlace{"Button23", "GroupBox4", {16, 87, 257, 25}, "Мопед"},
                    PartPlace{"Panel18", "GroupBox4", {288, 86, 73, 26}, nullptr},
                    PartPlace{"RadioGroup1", "GroupBox1", {408, 595, 510, 156}, "Комментарий"},
                    PartPlace{"Button2", "GroupBox1", {792, 665, 113, 25}, "Выход"},
                    PartPlace{"Edit2", "GroupBox1", {424, 626, 481, 21}, ""}));

// Each name is looked up as a QObject, so a part need not be a widget to be found, and IdHTTP1 is
// checked as a member; the last check pins the list at 53 names, which with IdHTTP1 make 54, so an
// entry added or dropped without changing the count fails.
TEST(WindowTest, EveryPartExistsUnderItsName) {
  TForm1 form;
  const std::vector<const char*> names = {
      "GroupBox1", "Panel1",     "Image1",   "GroupBox2", "Edit1",    "Button1",     "GroupBox3", "Button3",
      "Panel2",    "Button4",    "Panel3",   "Button5",   "Panel4",   "Button7",     "Panel6",    "GroupBox4",
      "Button8",   "Panel7",     "Button9",  "Panel8",    "Memo1",    "OpenDialog1", "GroupBox9", "Button11",
      "Panel5",    "Button14",   "Panel9",   "GroupBox10", "Edit5",   "Button15",    "Panel10",   "Button16",
      "Panel11",   "GroupBox11", "Button17", "Panel12",   "GroupBox12", "Button18",  "Button19",  "Panel13",
      "Panel14",   "Button20",   "Panel15",  "Button21",  "Panel16",  "Button22",    "Panel17",   "Button23",
      "Panel18",   "RadioGroup1", "Button2", "Edit2",     "SaveDialog1"};
  for (const char* name : names) EXPECT_NE(form.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_NE(form.IdHTTP1, nullptr);
  EXPECT_EQ(names.size() + 1, 54u);
}

// Panel1 is raised while each indicator is lowered and sunken on the button face, every panel
// takes its parent's background, Edit1 is editable, and the two result fields are read-only yet
// enabled.
TEST(WindowTest, PanelsAndFieldsHaveTheirSettings) {
  TForm1 form;
  EXPECT_EQ(form.Panel1->BevelOuter(), TPanel::Bevel::Raised);
  for (TPanel* indicator : form.IndicatorPanels()) {
    EXPECT_EQ(indicator->BevelOuter(), TPanel::Bevel::Lowered) << indicator->objectName().toStdString();
    EXPECT_EQ(indicator->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(indicator->Color(), clBtnFace);
  }
  for (TPanel* panel : form.Panels()) EXPECT_TRUE(panel->ParentBackground());

  EXPECT_FALSE(form.Edit1->isReadOnly());
  for (QLineEdit* field : {form.Edit2, form.Edit5}) {
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_TRUE(field->isEnabled());
  }
  EXPECT_EQ(form.Edit5->palette().color(QPalette::Base), QColor(0, 128, 0));
  EXPECT_EQ(form.Edit5->palette().color(QPalette::Text), QColor(255, 255, 255));
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_EQ(form.Memo1->Text(), "Memo1");

  EXPECT_EQ(form.OpenDialog1->DialogKind(), TFileDialog::Kind::Open);
  EXPECT_EQ(form.OpenDialog1->Filter(), Text(W1251_SV("Любые файлы картинок (*)")));
  EXPECT_EQ(form.SaveDialog1->DialogKind(), TFileDialog::Kind::Save);
  EXPECT_TRUE(form.SaveDialog1->Filter().isEmpty());
}

// 40000 characters exceed QLineEdit's default maximum length of 32767, so the check passes only
// where a field's limit is above the default.
TEST(WindowTest, TheThreeFieldsHoldATextOfAnyLength) {
  TForm1 form;
  const QString text(40000, u'a');
  for (QLineEdit* field : {form.Edit1, form.Edit2, form.Edit5}) {
    field->setText(text);
    EXPECT_EQ(field->text().size(), text.size()) << field->objectName().toStdString();
  }
}

// Checks real pixels: the window is grabbed into an image in form coordinates, and mapTo turns a
// point inside a part into that image's coordinates.
TEST(WindowTest, IndicatorsShowTheirColours) {
  TForm1 form;
  form.show();
  // Panel2 and Panel3 get colours and Panel4 none, so Panel4's centre must still show the button
  // face.
  form.Panel2->SetColor(clGreen);
  form.Panel3->SetColor(clRed);
  form.Panel1->SetColor(clBlue);
  const QImage window = form.grab().toImage();
  const auto centre = [&](QWidget* part) { return window.pixelColor(part->mapTo(&form, part->rect().center())); };
  EXPECT_EQ(centre(form.Panel2), QColor(0, 128, 0));
  EXPECT_EQ(centre(form.Panel3), QColor(255, 0, 0));
  EXPECT_EQ(centre(form.Panel4), ToQColor(clBtnFace));
  // Panel1 is sampled at 3,3 rather than its centre, because Image1 covers it from 8 to 505 and
  // only the rim shows Panel1's own colour.
  EXPECT_EQ(window.pixelColor(form.Panel1->mapTo(&form, QPoint(3, 3))), QColor(0, 0, 255));
  // Edit5 is sampled 6 pixels from its right edge and 10 down, away from any text at the left, so
  // its green base shows.
  EXPECT_EQ(window.pixelColor(form.Edit5->mapTo(&form, QPoint(form.Edit5->width() - 6, 10))), QColor(0, 128, 0));
  // A picture of the window to compare with its description.
  EXPECT_TRUE(window.save(QDir::temp().filePath(QStringLiteral("vellmark-window.png"))));
}

// Edit2Change runs after every change of Edit2's text.
struct ResultCase {
  const char* written;  // UTF-8
  const char* shown;
  int changes;  // change notifications the write causes, the rewrite's included
};

void PrintTo(const ResultCase& r, std::ostream* out) { *out << '"' << r.written << '"'; }

class Edit2ChangeTest : public testing::TestWithParam<ResultCase> {};

// Edit2 is set to before ahead of the connection so that change is not counted; one write then
// counts 1 when no rewrite is needed and 2 when the rewrite sets the text again, as a%20b becoming
// a b.
TEST_P(Edit2ChangeTest, RewritesTheResultField) {
  TForm1 form;
  form.Edit2->setText(QStringLiteral("before"));
  int changes = 0;
  QObject::connect(form.Edit2, &QLineEdit::textChanged, [&changes] { ++changes; });
  form.Edit2->setText(QString::fromUtf8(GetParam().written));
  EXPECT_EQ(form.Edit2->text(), QString::fromUtf8(GetParam().shown));
  EXPECT_EQ(changes, GetParam().changes);
}

// Only %20 becomes a blank; any other percent sign is dropped and its digits kept, so %41 shows
// 41, x%2 shows x2 and a trailing percent vanishes. Writing before again counts 0, an empty text
// over before counts 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, Edit2ChangeTest,
    testing::Values(ResultCase{"a%20b", "a b", 2}, ResultCase{"a%20%20b", "a  b", 2}, ResultCase{"%41", "41", 2},
                    ResultCase{"abc%", "abc", 2}, ResultCase{"x%2", "x2", 2}, ResultCase{"plain", "plain", 1},
                    ResultCase{"before", "before", 0}, ResultCase{"", "", 1},
                    ResultCase{"Этой серии еще нет на сайте!", "Этой серии еще нет на сайте!", 1},
                    ResultCase{"Фотографии этой серии еще нет на сайте!", "Фотографии этой серии еще нет на сайте!", 1},
                    ResultCase{"http://h/%D0%20x", "http://h/D0 x", 2}));

// Clearing an already empty field emits no textChanged in either form, so the rewrite does not run
// at all.
TEST(Edit2ChangeTest, ClearingAnEmptyFieldIsNoChange) {
  TForm1 form;
  int changes = 0;
  QObject::connect(form.Edit2, &QLineEdit::textChanged, [&changes] { ++changes; });
  form.Edit2->clear();
  form.Edit2->setText(QString());
  EXPECT_EQ(changes, 0);
}

// Edit1 and Edit5 keep %20 as written: the rewrite acts on Edit2 alone.
TEST(Edit2ChangeTest, TheRewriteIsNotTiedToOtherFields) {
  TForm1 form;
  form.Edit1->setText(QStringLiteral("a%20b"));
  form.Edit5->setText(QStringLiteral("a%20b"));
  EXPECT_EQ(form.Edit1->text(), QStringLiteral("a%20b"));
  EXPECT_EQ(form.Edit5->text(), QStringLiteral("a%20b"));
}

}  // namespace
