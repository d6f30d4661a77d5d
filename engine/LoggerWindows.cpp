#include "engine/LoggerWindows.h"

namespace quillo {

LoggerRecord& ProcessLoggerRecord() {
    static LoggerRecord record;
    return record;
}

}  // namespace quillo
