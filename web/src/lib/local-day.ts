// A moment's calendar day in the machine's local calendar, as "YYYY-MM-DD"
// text: the form the service writes calendar dates in. Pure.
const pad = (n: number) => String(n).padStart(2, "0");

export function localDayText(date: Date): string {
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}
