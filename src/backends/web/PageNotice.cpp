// The page's notice lines: a band at the top of the screen, and the loading line's last word.
#include "backends/web/PageNotice.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_JS(void, th_notice_tell, (const char* text, int length), {
    let note = document.getElementById("th-note");
    if (!note) {
        // The band is made on the first notice and found again by its id afterwards, so later
        // notices reuse one element and its single timer.
        note = document.createElement("div");
        note.id = "th-note";
        // The alert role lets a screen reader announce the text when it changes.
        note.setAttribute("role", "alert");
        note.style.cssText = "position:fixed;left:50%;top:12px;transform:translateX(-50%);" +
            "z-index:3;max-width:90%;padding:10px 16px;border-radius:8px;text-align:center;" +
            "background:rgba(20,20,20,0.92);color:#f2d16b;font:16px 'DejaVu Sans',sans-serif;";
        // Only hides the band and leaves the timer running; the timer then hides it again, or is
        // cleared by the next notice.
        note.addEventListener("pointerdown", function () { note.style.display = "none"; });
        document.body.appendChild(note);
    }
    note.textContent = UTF8ToString(text, length);
    note.style.display = "block";
    clearTimeout(note.thTimer);
    note.thTimer = setTimeout(function () { note.style.display = "none"; }, 12000);
});

EM_JS(void, th_notice_stop, (const char* text, int length), {
    const notice = document.getElementById("notice");
    if (notice) {
        // The line may have been hidden once loading was over, so it is shown again before its
        // text is set. A page without this element shows nothing.
        notice.classList.remove("hidden");
        notice.textContent = UTF8ToString(text, length);
    }
});
// clang-format on

namespace th {

void PageNotice::tell(std::string_view text) {
    // The length goes along because a string_view need not end in a zero byte; without it the page
    // could read past the text.
    th_notice_tell(text.data(), static_cast<int>(text.size()));
}

void PageNotice::stop(std::string_view text) {
    th_notice_stop(text.data(), static_cast<int>(text.size()));
}

}  // namespace th
