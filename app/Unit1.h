// The main window: one fixed-size form with the photo, the plate text, the
// kind buttons and their indicators, the region field and the result field.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>

#include "platform/FileDialog.h"
#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/Memo.h"
#include "platform/Panel.h"

class TForm1 : public QWidget {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Parts, in declaration order.
  QGroupBox* GroupBox1;
  TPanel* Panel1;
  TImage* Image1;
  QGroupBox* GroupBox2;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QGroupBox* GroupBox3;
  QPushButton* Button3;
  TPanel* Panel2;
  QPushButton* Button4;
  TPanel* Panel3;
  QPushButton* Button5;
  TPanel* Panel4;
  QPushButton* Button7;
  TPanel* Panel6;
  QGroupBox* GroupBox4;
  QPushButton* Button8;
  TPanel* Panel7;
  QPushButton* Button9;
  TPanel* Panel8;
  TMemo* Memo1;
  TFileDialog* OpenDialog1;
  std::unique_ptr<HttpClient> IdHTTP1;
  QGroupBox* GroupBox9;
  QPushButton* Button11;
  TPanel* Panel5;
  QPushButton* Button14;
  TPanel* Panel9;
  QGroupBox* GroupBox10;
  QLineEdit* Edit5;
  QPushButton* Button15;
  TPanel* Panel10;
  QPushButton* Button16;
  TPanel* Panel11;
  QGroupBox* GroupBox11;
  QPushButton* Button17;
  TPanel* Panel12;
  QGroupBox* GroupBox12;
  QPushButton* Button18;
  QPushButton* Button19;
  TPanel* Panel13;
  TPanel* Panel14;
  QPushButton* Button20;
  TPanel* Panel15;
  QPushButton* Button21;
  TPanel* Panel16;
  QPushButton* Button22;
  TPanel* Panel17;
  QPushButton* Button23;
  TPanel* Panel18;
  QGroupBox* RadioGroup1;
  QPushButton* Button2;
  QLineEdit* Edit2;
  TFileDialog* SaveDialog1;

  // Handlers. The seventeen kind handlers (Button3Click to Button23Click) are
  // defined with the kind press and bound by their rows of KindTable.
  void Button2Click(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button5Click(QObject* Sender);
  void Button7Click(QObject* Sender);
  void Button8Click(QObject* Sender);
  void Button9Click(QObject* Sender);
  void Edit2Change(QObject* Sender);
  void Button6Click(QObject* Sender);
  void Button11Click(QObject* Sender);
  void Button14Click(QObject* Sender);
  void Button15Click(QObject* Sender);
  void Button16Click(QObject* Sender);
  void Button17Click(QObject* Sender);
  void Button18Click(QObject* Sender);
  void Button19Click(QObject* Sender);
  void Button20Click(QObject* Sender);
  void Button21Click(QObject* Sender);
  void Button22Click(QObject* Sender);
  void Button23Click(QObject* Sender);
  void FormCreate(QObject* Sender);

  // Panel1 to Panel18, in numeric order.
  std::array<TPanel*, 18> Panels() const;
  // The indicators Panel2 to Panel18, in numeric order.
  std::array<TPanel*, 17> IndicatorPanels() const;

 private:
  void CreateParts();
  void BindEvents();
};

// The one window of the run; set from the start of its creation.
extern TForm1* Form1;
