// The word for a person's seniority level. The five known levels have words
// of their own; any other level the service holds reads as it is written,
// with a capital first letter. Pure.
const SENIORITY_KEYS: Readonly<Record<string, string>> = {
  junior: "seniorityJunior",
  mid: "seniorityMid",
  senior: "senioritySenior",
  lead: "seniorityLead",
  principal: "seniorityPrincipal",
};

export type SeniorityWordOptions = {
  // The texts' namespace, where the caller's `t` is bound to another one.
  namespace?: string;
  // Known levels are matched whatever their case ("Principal").
  anyCase?: boolean;
};

export function seniorityWord(level: string, t: (key: string) => string, { namespace, anyCase = false }: SeniorityWordOptions = {}): string {
  const key = SENIORITY_KEYS[anyCase ? level.toLowerCase() : level];
  if (!key) return level.charAt(0).toUpperCase() + level.slice(1);
  return t(namespace ? `${namespace}:${key}` : key);
}
