// Proportional memory of groups of processes, counted among each group's own
// processes only: a page mapped by three processes of a group counts a third
// to each of them, however many other programs on the machine map it too, so
// other work on the machine does not move the figure. Needs the page frame
// numbers in /proc/PID/pagemap (root).
//
//   group_pss NAME PID[,PID...] [NAME PID,...]...
//
// Prints one JSON object per group on a line of its own:
//   {"group":"NAME","pss_kb":N,"processes":[{"pid":P,"pss_kb":N,"private_dirty_kb":N},...]}
// where a process's pss_kb is its share of the group's figure and
// private_dirty_kb is the kernel's Private_Dirty (smaps_rollup).
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Range {
  uint64_t start = 0, end = 0;
};

// The address ranges of `pid` that hold any resident page.
std::vector<Range> resident_ranges(int pid) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  std::vector<Range> out;
  std::string line;
  Range current;
  bool have = false;
  while (std::getline(smaps, line)) {
    unsigned long long a = 0, b = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx ", &a, &b) == 2 && line.find(':') > line.find(' ')) {
      current = {a, b};
      have = true;
      continue;
    }
    unsigned long long rss = 0;
    if (have && std::sscanf(line.c_str(), "Rss: %llu kB", &rss) == 1) {
      if (rss > 0) out.push_back(current);
      have = false;
    }
  }
  return out;
}

constexpr uint64_t kFrameMask = (uint64_t{1} << 55) - 1;

// The shared zero page, which the kernel leaves out of a process's memory:
// the frame a fresh anonymous page maps to once it has been read.
uint64_t zero_page_frame(long page) {
  void* area = mmap(nullptr, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return UINT64_MAX;
  (void)*static_cast<volatile const char*>(area);
  uint64_t entry = 0;
  const int fd = open("/proc/self/pagemap", O_RDONLY);
  const bool read = fd >= 0 && pread(fd, &entry, 8, static_cast<off_t>(reinterpret_cast<uintptr_t>(area) / page * 8)) == 8;
  if (fd >= 0) close(fd);
  munmap(area, page);
  return read && ((entry >> 63) & 1) ? (entry & kFrameMask) : UINT64_MAX;
}

// The frame numbers of every present page of `pid`, one per mapping.
std::vector<uint64_t> frames(int pid, long page) {
  static const uint64_t zero = zero_page_frame(page);
  std::vector<uint64_t> out;
  const std::string path = "/proc/" + std::to_string(pid) + "/pagemap";
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return out;
  std::vector<uint64_t> buffer(1 << 16);
  for (const Range& r : resident_ranges(pid)) {
    for (uint64_t at = r.start; at < r.end;) {
      const uint64_t pages = std::min<uint64_t>((r.end - at) / page, buffer.size());
      const ssize_t got = pread(fd, buffer.data(), pages * 8, static_cast<off_t>(at / page * 8));
      if (got <= 0) break;
      for (ssize_t i = 0; i < got / 8; ++i) {
        const uint64_t entry = buffer[i];
        if (((entry >> 63) & 1) && (entry & kFrameMask) != zero) out.push_back(entry & kFrameMask);
      }
      at += static_cast<uint64_t>(got / 8) * page;
    }
  }
  close(fd);
  return out;
}

long private_dirty_kb(int pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(rollup, line)) {
    long kb = 0;
    if (std::sscanf(line.c_str(), "Private_Dirty: %ld kB", &kb) == 1) return kb;
  }
  return 0;
}

std::vector<int> parse_pids(const std::string& list) {
  std::vector<int> out;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (!item.empty()) out.push_back(std::stoi(item));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 1) % 2 != 0) {
    std::fprintf(stderr, "usage: group_pss NAME PID[,PID...] [NAME PID,...]...\n");
    return 2;
  }
  const long page = sysconf(_SC_PAGESIZE);
  for (int g = 1; g + 1 < argc; g += 2) {
    const std::vector<int> pids = parse_pids(argv[g + 1]);
    std::vector<std::vector<uint64_t>> mapped;
    std::unordered_map<uint64_t, uint32_t> count;
    for (int pid : pids) {
      mapped.push_back(frames(pid, page));
      for (uint64_t f : mapped.back()) ++count[f];
    }
    double total = 0;
    std::string rows;
    for (size_t i = 0; i < pids.size(); ++i) {
      double share = 0;
      for (uint64_t f : mapped[i]) share += 1.0 / count[f];
      const double kb = share * page / 1024.0;
      total += kb;
      char row[160];
      std::snprintf(row, sizeof row, "%s{\"pid\":%d,\"pss_kb\":%.0f,\"private_dirty_kb\":%ld}",
                    rows.empty() ? "" : ",", pids[i], kb, private_dirty_kb(pids[i]));
      rows += row;
    }
    std::printf("{\"group\":\"%s\",\"pss_kb\":%.0f,\"processes\":[%s]}\n", argv[g], total, rows.c_str());
  }
  return 0;
}
