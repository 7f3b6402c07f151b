// Test support: the model store's tests' fixture, a fresh data folder and the
// log lines written while a test runs, with helpers that put and get the
// folder's files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "classifier/ml/model_store.h"
#include "common/log.h"
#include "platform/fake/fake_files.h"

namespace corvane::testing_support {

namespace fs = std::filesystem;

class ModelStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvane-ml-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "classifier";
    old_sink_ = set_log_sink([this](std::string_view line) {
      std::lock_guard lock(lines_mutex_);
      lines_.emplace_back(line);
    });
  }

  void TearDown() override {
    set_log_sink(std::move(old_sink_));
    fs::remove_all(root_);
  }

  std::vector<std::string> lines() {
    std::lock_guard lock(lines_mutex_);
    return lines_;
  }
  void clear_lines() {
    std::lock_guard lock(lines_mutex_);
    lines_.clear();
  }

  void put(const std::string& name, const std::string& text) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string get(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  static std::vector<Sample> many(size_t n, size_t first = 0) {
    std::vector<Sample> out;
    for (size_t i = first; i < first + n; ++i) {
      out.push_back(
          {"app" + std::to_string(i), "title " + std::to_string(i), (i % 2) ? 1.0f : 0.0f});
    }
    return out;
  }

  fs::path root_;
  fs::path dir_;
  FakeFiles files_;
  LogSink old_sink_;
  std::mutex lines_mutex_;
  std::vector<std::string> lines_;
};

inline const std::string kNoModel = "[ML] no cached model \u2014 training from seed (";

}  // namespace corvane::testing_support
