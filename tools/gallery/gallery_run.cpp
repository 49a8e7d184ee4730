/*
 * Plays the selected gallery items in one offscreen session and leaves a PNG for each plus an
 * index.html. RunGallery starts from an empty data folder, waits for the house, then shows,
 * captures and audits one item at a time, before the next one changes the scene. The results are
 * gathered as Shots and become the page at the end, with unreached items listed too. Only a failed
 * start ends the run early.
 */
#include "tools/gallery/gallery_run.h"

#include <cstdio>
#include <fstream>

#include "platform/backends/desktop_backend.h"
#include "platform/backends/text_audit.h"
#include "tools/gallery/gallery_items.h"
#include "tools/gallery/game_session.h"

namespace {

// Works one character at a time, so its own ampersands are not escaped again: a<b becomes a&lt;b.
// Quotes are covered because captions also go into an alt attribute.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

struct Shot {
  // Points into the item vector in RunGallery, which must outlive the shots and not change.
  const GalleryItem* item;
  // True only if the state was reached and the screenshot was saved.
  bool ok;
  std::string notes;  // the layout checks' findings
};

void WriteIndex(const std::filesystem::path& out, const std::vector<Shot>& shots, glm::ivec2 window) {
  std::ofstream html(out / "index.html");
  html << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Dwelvora gallery</title>\n"
       << "<style>body{font-family:sans-serif;background:#222;color:#eee;margin:16px}"
       << "figure{display:inline-block;margin:8px;vertical-align:top;width:" << window.x / 2 << "px}"
       << "img{width:100%;border:1px solid #555}figcaption{font-size:13px;margin-top:4px}"
       << "pre{white-space:pre-wrap;font-size:11px;color:#f99}h2{border-bottom:1px solid #555}</style>\n"
       << "</head><body>\n<h1>Dwelvora gallery (" << window.x << " x " << window.y << ")</h1>\n";
  std::string group;
  for (const Shot& s : shots) {
    // Compares with the previous shot only, so a group that came back later would get a second
    // heading.
    if (s.item->group != group) {
      group = s.item->group;
      html << "<h2>" << Escape(group) << "</h2>\n";
    }
    html << "<figure>";
    if (s.ok)
      html << "<a href=\"" << s.item->id << ".png\"><img src=\"" << s.item->id << ".png\" alt=\""
           << Escape(s.item->caption) << "\"></a>";
    else
      html << "<p>(not reached)</p>";
    html << "<figcaption>" << Escape(s.item->caption) << " <small>" << s.item->id << "</small></figcaption>";
    if (!s.notes.empty()) html << "<pre>" << Escape(s.notes) << "</pre>";
    html << "</figure>\n";
  }
  html << "</body></html>\n";
}

}  // namespace

int RunGallery(const GalleryOptions& options) {
  const std::filesystem::path& out = options.out;
  std::filesystem::create_directories(out);
  const std::filesystem::path data = out / "data";
  // Must precede the start of the session, or saves from an earlier run would be loaded.
  std::filesystem::remove_all(data);

  std::string why;
  auto session = GameSession::Start({options.window, data}, &why);
  if (!session) {
    std::fprintf(stderr, "gallery: no offscreen OpenGL context (%s)\n", why.c_str());
    return kNoContext;
  }
  if (!session->ReachHouse()) {
    std::fprintf(stderr, "gallery: the house never started\n");
    return 1;
  }
  const std::vector<GalleryItem> items = GalleryItems();
  std::vector<Shot> shots;
  int failed = 0;
  for (const GalleryItem& item : items) {
    // Matches at position 0 only, so "room_" picks the room items; an empty filter keeps all.
    if (!options.only.empty() && item.id.rfind(options.only, 0) != 0) continue;
    Shot shot{&item, item.show(*session), {}};
    if (shot.ok) {
      const std::string file = (out / (item.id + ".png")).string();
      shot.ok = session->Backend().SaveScreenshot(session->Engine(), file);
      shot.notes = eng::AuditUiTexts(session->Backend(), session->Engine()).Describe();
    }
    if (!shot.ok) ++failed;
    std::printf("%-40s %s\n", item.id.c_str(), shot.ok ? "ok" : "NOT REACHED");
    // Keeps progress visible, and the last line intact if a later item crashes.
    std::fflush(stdout);
    shots.push_back(std::move(shot));
  }
  WriteIndex(out, shots, options.window);
  // The session uses the data folder, so it has to end before the folder is removed.
  session.reset();
  std::filesystem::remove_all(data);
  // Each failure is also in `shots`, so the subtraction cannot wrap: 40 shots with 3 failures give
  // 37.
  std::printf("%zu pictures in %s (index.html); %d not reached\n", shots.size() - failed,
              out.string().c_str(), failed);
  return 0;
}
