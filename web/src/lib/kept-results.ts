// A function of a text key whose results are kept: a list that writes the
// same few hundred dates or figures across thousands of rows works each out
// once. The results live as long as the function, so a list makes a new one
// whenever what the results depend on (the language) changes.
export function keptResults<T>(work: (key: string) => T): (key: string) => T {
  const seen = new Map<string, T>();
  return (key) => {
    if (seen.has(key)) return seen.get(key) as T;
    const value = work(key);
    seen.set(key, value);
    return value;
  };
}
