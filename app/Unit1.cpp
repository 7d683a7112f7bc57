/*
 * Builds the program's one window: a fixed-size form without a maximise button, with a drawn icon
 * and centred on the desktop. It holds group boxes of kind buttons with their indicator panels,
 * the photo frame, the plate and region edits and the result field. The constructor records itself
 * in Form1, creates the parts and only then binds the clicks, because binding reads the button
 * members. The two fixed bindings come from kClickBindings and the seventeen kind buttons from
 * KindTable. Panels and IndicatorPanels hand out the panel lists that photo opening and kind
 * presses repaint.
 */
#include "Unit1.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <limits>
#include <string_view>

#include "Cp1251.h"
#include "KindTable.h"
#include "ResultText.h"
#include "platform/Application.h"
#include "platform/DesktopCenter.h"
#include "platform/Events.h"
#include "platform/Text1251.h"

// Null until a form is built and again after it is destroyed; LoadRegionPage checks it before
// using the memo.
TForm1* Form1 = nullptr;

namespace {

// The client area is fixed at these sizes by setFixedSize in the constructor.
constexpr int kClientWidth = 936;
constexpr int kClientHeight = 771;

// The window's font: Tahoma, 11 pixels (8 points at 96 pixels per inch).
QFont WindowFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  return font;
}

QString Caption(std::string_view cp1251) { return FromCp1251(cp1251); }

template <class Part>
Part* Place(Part* part, const char* name, QRect bounds) {
  part->setObjectName(QString::fromLatin1(name));
  part->setGeometry(bounds);
  return part;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, QRect bounds, std::string_view caption) {
  // The parent widget takes ownership, so parts are never deleted by hand.
  return Place(new QGroupBox(Caption(caption), parent), name, bounds);
}

QPushButton* Button(QWidget* parent, const char* name, QRect bounds, std::string_view caption) {
  return Place(new QPushButton(Caption(caption), parent), name, bounds);
}

TPanel* Indicator(QWidget* parent, const char* name, QRect bounds) {
  return Place(new TPanel(parent, TPanel::Bevel::Lowered), name, bounds);
}

// A single-line edit that holds a text of any length.
QLineEdit* Edit(QWidget* parent, const char* name, QRect bounds) {
  auto* edit = new QLineEdit(parent);
  // Lifts QLineEdit's default limit of 32767 characters, so long plate or result texts are not
  // cut.
  edit->setMaxLength(std::numeric_limits<int>::max());
  return Place(edit, name, bounds);
}

// A white number plate on the button face.
QIcon ProgramIcon() {
  // A 48 by 48 transparent picture with a white plate 42 by 22 at (3, 13), outlined in black and
  // lettered in bold 13-pixel type.
  QPixmap picture(48, 48);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(3, 13, 42, 22), 3, 3);
  QFont font = WindowFont();
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(3, 13, 42, 22), Qt::AlignCenter, QStringLiteral("AB"));
  return QIcon(picture);
}

struct ClickBinding {
  // Resolved against this in BindEvents, after CreateParts has filled the members.
  QPushButton* TForm1::*button;
  void (TForm1::*handler)(QObject*);
};

// Each button's OnClick. Button6Click is bound to nothing.
constexpr ClickBinding kClickBindings[] = {
    {&TForm1::Button1, &TForm1::Button1Click},
    {&TForm1::Button2, &TForm1::Button2Click},
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Set first, so code run while the parts are built already finds the form.
  Form1 = this;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption(W1251_SV("Vellmark — мгновенно узнай наличие фото или серии на сайте * 08/04/2018 *")));
  // No maximise button, in line with the fixed size set next.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WindowFont());
  const QIcon icon = ProgramIcon();
  setWindowIcon(icon);
  // Also the icon of windows that have none of their own.
  QGuiApplication::setWindowIcon(icon);
  // Centred on the desktop when shown, frame included.
  new DesktopCenter(this);

  // Order matters: BindEvents dereferences the button members that CreateParts sets.
  CreateParts();
  BindEvents();
}

TForm1::~TForm1() {
  // Cleared only when Form1 still points at this form, so destroying another form leaves it in
  // place.
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateParts() {
  GroupBox1 = GroupBox(this, "GroupBox1", {4, 4, 929, 760}, "");
  Panel1 = Place(new TPanel(GroupBox1), "Panel1", {408, 16, 510, 510});
  // Image1 sits 8 pixels inside Panel1, the photo frame.
  Image1 = Place(new TImage(Panel1), "Image1", {8, 8, 497, 497});
  GroupBox2 = GroupBox(GroupBox1, "GroupBox2", {7, 3, 392, 55}, W1251_SV(" Загрузить фото для работы"));
  Edit1 = Edit(GroupBox2, "Edit1", {16, 21, 121, 21});
  Button1 = Button(GroupBox2, "Button1", {143, 19, 242, 25}, W1251_SV("Открыть файл"));
  GroupBox3 = GroupBox(GroupBox1, "GroupBox3", {7, 59, 392, 248}, W1251_SV("Белые (1977 г.)"));
  Button3 = Button(GroupBox3, "Button3", {16, 24, 257, 25}, W1251_SV("Легковой / выездной гос номер"));
  Panel2 = Indicator(GroupBox3, "Panel2", {288, 23, 73, 26});
  Button4 = Button(GroupBox3, "Button4", {16, 55, 257, 25}, W1251_SV("Грузовой гос номер"));
  Panel3 = Indicator(GroupBox3, "Panel3", {288, 54, 73, 26});
  Button5 = Button(GroupBox3, "Button5", {16, 86, 257, 25}, W1251_SV("Белый частник"));
  Panel4 = Indicator(GroupBox3, "Panel4", {288, 85, 73, 26});
  Button7 = Button(GroupBox3, "Button7", {16, 117, 257, 25}, W1251_SV("Белый мото"));
  Panel6 = Indicator(GroupBox3, "Panel6", {288, 117, 73, 26});
  GroupBox4 = GroupBox(GroupBox1, "GroupBox4", {7, 313, 392, 161}, W1251_SV("Черные (1958 г.)"));
  Button8 = Button(GroupBox4, "Button8", {16, 24, 257, 25}, W1251_SV("Черный авто"));
  Panel7 = Indicator(GroupBox4, "Panel7", {288, 25, 73, 26});
  Button9 = Button(GroupBox4, "Button9", {16, 55, 257, 25}, W1251_SV("Черный мото"));
  Panel8 = Indicator(GroupBox4, "Panel8", {288, 54, 73, 26});
  // A text buffer only, never shown.
  Memo1 = new TMemo(this, "Memo1");
  Memo1->setObjectName(QStringLiteral("Memo1"));
  OpenDialog1 = new TFileDialog(this, TFileDialog::Kind::Open);
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  // The one entry lists every file.
  OpenDialog1->SetFilter(Caption(W1251_SV("Любые файлы картинок (*)")));
  IdHTTP1 = std::make_unique<HttpClient>();
  GroupBox9 = GroupBox(GroupBox1, "GroupBox9", {7, 572, 392, 87}, W1251_SV("Желтые (1946 г.)"));
  Button11 = Button(GroupBox9, "Button11", {16, 21, 257, 25}, W1251_SV("Желтый авто"));
  Panel5 = Indicator(GroupBox9, "Panel5", {288, 21, 73, 26});
  Button14 = Button(GroupBox9, "Button14", {16, 52, 257, 25}, W1251_SV("Желтый мото"));
  Panel9 = Indicator(GroupBox9, "Panel9", {288, 53, 73, 26});
  GroupBox10 = GroupBox(GroupBox1, "GroupBox10", {408, 535, 510, 49}, W1251_SV("Регион"));
  Edit5 = Edit(GroupBox10, "Edit5", {16, 17, 481, 21});
  // Created out of order but placed by parent and bounds: Button15 belongs to GroupBox4, below
  // Button23 at y 87.
  Button15 = Button(GroupBox4, "Button15", {16, 118, 257, 25}, W1251_SV("Черный прицеп"));
  Panel10 = Indicator(GroupBox4, "Panel10", {288, 118, 73, 26});
  Button16 = Button(GroupBox3, "Button16", {16, 148, 257, 25}, W1251_SV("Белый прицеп"));
  Panel11 = Indicator(GroupBox3, "Panel11", {288, 148, 73, 26});
  GroupBox11 = GroupBox(GroupBox1, "GroupBox11", {7, 480, 392, 86},
                        W1251_SV("Трактора и тракторные прицепы (1965 г.)"));
  Button17 = Button(GroupBox11, "Button17", {16, 21, 257, 25}, W1251_SV("Желтый трактор"));
  Panel12 = Indicator(GroupBox11, "Panel12", {288, 21, 73, 26});
  GroupBox12 = GroupBox(GroupBox1, "GroupBox12", {7, 665, 392, 87}, W1251_SV("Черные (1936 г.)"));
  Button18 = Button(GroupBox12, "Button18", {16, 21, 257, 25}, W1251_SV("Черный авто"));
  Button19 = Button(GroupBox12, "Button19", {15, 52, 257, 25}, W1251_SV("Черный мото"));
  Panel13 = Indicator(GroupBox12, "Panel13", {288, 22, 73, 26});
  Panel14 = Indicator(GroupBox12, "Panel14", {288, 53, 73, 26});
  Button20 = Button(GroupBox3, "Button20", {16, 179, 257, 25}, W1251_SV("Белый трактор"));
  Panel15 = Indicator(GroupBox3, "Panel15", {288, 179, 73, 26});
  Button21 = Button(GroupBox3, "Button21", {16, 210, 257, 25}, W1251_SV("Белый тракторный прицеп"));
  Panel16 = Indicator(GroupBox3, "Panel16", {288, 210, 73, 26});
  Button22 = Button(GroupBox11, "Button22", {17, 52, 257, 25}, W1251_SV("Желтый тракторный прицеп"));
  Panel17 = Indicator(GroupBox11, "Panel17", {288, 52, 73, 26});
  Button23 = Button(GroupBox4, "Button23", {16, 87, 257, 25}, W1251_SV("Мопед"));
  Panel18 = Indicator(GroupBox4, "Panel18", {288, 86, 73, 26});
  // A frame only: Button2 and Edit2 lie inside it but belong to GroupBox1.
  RadioGroup1 = GroupBox(GroupBox1, "RadioGroup1", {408, 595, 510, 156}, W1251_SV("Комментарий"));
  Button2 = Button(GroupBox1, "Button2", {792, 665, 113, 25}, W1251_SV("Выход"));
  Edit2 = Edit(GroupBox1, "Edit2", {424, 626, 481, 21});
  SaveDialog1 = new TFileDialog(this, TFileDialog::Kind::Save);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));

  // Read-only fields can still be selected and copied.
  Edit2->setReadOnly(true);
  Edit5->setReadOnly(true);
  // White text on green for the region name.
  QPalette regionColours = Edit5->palette();
  regionColours.setColor(QPalette::Base, ToQColor(clGreen));
  regionColours.setColor(QPalette::Text, ToQColor(clWhite));
  Edit5->setPalette(regionColours);
  Edit5->setFont(WindowFont());
}

void TForm1::BindEvents() {
  for (const ClickBinding& binding : kClickBindings)
    BindEvent(this->*binding.button, &QPushButton::clicked, this, binding.handler);
  // Each kind row binds its own button, so a new row in KindTable needs no change here.
  for (const KindRow& row : KindTable) BindEvent(this->*row.button, &QPushButton::clicked, this, row.handler);
  // Every change of the result text is rewritten at once.
  BindEvent(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
}

// Every panel, Panel1 the photo frame included; photo opening turns off the parent background on
// all of them.
std::array<TPanel*, 18> TForm1::Panels() const {
  return {Panel1,  Panel2,  Panel3,  Panel4,  Panel5,  Panel6,  Panel7,  Panel8,  Panel9,
          Panel10, Panel11, Panel12, Panel13, Panel14, Panel15, Panel16, Panel17, Panel18};
}

// The kind indicators only, without Panel1; presses and photo opening repaint them in the button
// face colour.
std::array<TPanel*, 17> TForm1::IndicatorPanels() const {
  return {Panel2,  Panel3,  Panel4,  Panel5,  Panel6,  Panel7,  Panel8,  Panel9, Panel10,
          Panel11, Panel12, Panel13, Panel14, Panel15, Panel16, Panel17, Panel18};
}

// The Exit button ends the program through the application object.
void TForm1::Button2Click(QObject*) { Application::Instance()->Terminate(); }

void TForm1::Button6Click(QObject*) {}

void TForm1::Edit2Change(QObject*) {
  const std::string text = ToCp1251(Edit2->text());
  // The rewritten text holds no percent sign, so if this change runs the handler again, the second
  // rewrite leaves the text as it is.
  Edit2->setText(FromCp1251(RewriteResultText(text)));
}
