#include "classifier/classification.h"

#include <utility>

namespace corvane {

ClassificationResult make_productive_result(float confidence, std::string source,
                                            std::string reason) {
  return ClassificationResult{"productive", std::move(source), std::move(reason), confidence};
}

ClassificationResult make_idle_result(float confidence, std::string source, std::string reason) {
  return ClassificationResult{"idle", std::move(source), std::move(reason), confidence};
}

ClassificationResult make_default_result() {
  return make_productive_result(0.0f, "rules:none", "no rule match");
}

}  // namespace corvane
