// A fresh window and page store for each scan test run through Form1.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "CataloguePages.h"
#include "PageStore.h"
#include "Unit1.h"
#include "scans/LookupState.h"

// Derived fixtures pass their site root in. The global SiteRoot is swapped in for the test and
// restored afterwards, so tests with different roots cannot leak into each other.
class FormScanFixture : public testing::Test {
 protected:
  explicit FormScanFixture(std::string_view siteRoot) : siteRoot_(siteRoot) {}

  // The root, page store and FoundLink are set before the form is built, so the new form sees this
  // test's state from its constructor on.
  void SetUp() override {
    savedRoot_ = SiteRoot;
    SiteRoot = siteRoot_;
    ClearPageStore();
    FoundLink.clear();
    form_ = std::make_unique<TForm1>();
  }
  void TearDown() override {
    // The form is destroyed while the test's root is still set, and only then is the saved root
    // put back.
    form_.reset();
    SiteRoot = savedRoot_;
  }

  std::unique_ptr<TForm1> form_;

 private:
  std::string siteRoot_;
  std::string savedRoot_;
};
