// What a person reading a calendar timeline must be able to read: every
// text of the label column whole (names, status and priority chips), and
// the header's day numbers standing apart instead of running together.

/**
 * The texts of the label column that are cut off, and the day numbers
 * that touch the next one.
 * @param {import("playwright-core").Page} page
 * @returns {Promise<{ cut: string[]; touching: string[] }>}
 */
export function timelineReadability(page) {
  return page.evaluate(() => {
    const cut = [];
    for (const row of document.querySelectorAll("[data-timeline-label]")) {
      for (const el of row.querySelectorAll("*")) {
        const own = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && (n.textContent ?? "").trim() !== "");
        if (own && el.scrollWidth > el.clientWidth + 1) cut.push(el.textContent ?? "");
      }
    }
    const numbers = [...document.querySelectorAll("[data-day-number]")]
      .filter((el) => (el.textContent ?? "").trim() !== "")
      .map((el) => {
        const range = document.createRange();
        range.selectNodeContents(el);
        const r = range.getBoundingClientRect();
        return { text: el.textContent ?? "", left: r.left, right: r.right };
      })
      .sort((a, b) => a.left - b.left);
    const touching = [];
    for (let i = 1; i < numbers.length; i++) {
      if (numbers[i].left - numbers[i - 1].right < 2) touching.push(`${numbers[i - 1].text}${numbers[i].text}`);
    }
    return { cut, touching };
  });
}
