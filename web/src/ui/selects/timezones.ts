// The time zones a user can choose: the platform's list where it offers
// one, else a fixed list of common zones; the current value is always
// offered. Labels read the name with blanks for underscores, grouped by the
// region before the first "/". Pure apart from the platform look-up.

export const FALLBACK_TIMEZONES: readonly string[] = [
  "UTC", "Europe/London", "Europe/Dublin", "Europe/Lisbon", "Europe/Madrid", "Europe/Paris", "Europe/Berlin",
  "Europe/Amsterdam", "Europe/Brussels", "Europe/Rome", "Europe/Zurich", "Europe/Vienna", "Europe/Prague",
  "Europe/Warsaw", "Europe/Budapest", "Europe/Belgrade", "Europe/Sofia", "Europe/Athens", "Europe/Bucharest",
  "Europe/Helsinki", "Europe/Kyiv", "Europe/Istanbul", "Europe/Moscow", "America/New_York", "America/Detroit",
  "America/Chicago", "America/Denver", "America/Phoenix", "America/Los_Angeles", "America/Anchorage",
  "America/Toronto", "America/Vancouver", "America/Mexico_City", "America/Bogota", "America/Lima",
  "America/Sao_Paulo", "America/Argentina/Buenos_Aires", "America/Santiago", "Africa/Casablanca", "Africa/Lagos",
  "Africa/Cairo", "Africa/Johannesburg", "Africa/Nairobi", "Asia/Jerusalem", "Asia/Dubai", "Asia/Karachi",
  "Asia/Kolkata", "Asia/Dhaka", "Asia/Bangkok", "Asia/Jakarta", "Asia/Singapore", "Asia/Hong_Kong",
  "Asia/Shanghai", "Asia/Tokyo", "Asia/Seoul", "Asia/Manila", "Australia/Perth", "Australia/Adelaide",
  "Australia/Sydney", "Australia/Brisbane", "Pacific/Auckland", "Pacific/Honolulu",
];

// The computer's own zone, or none when the platform does not say.
export function deviceTimezone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}

export function platformTimezones(): string[] {
  try {
    const supported = (Intl as { supportedValuesOf?: (key: string) => string[] }).supportedValuesOf;
    return supported ? supported("timeZone") : [];
  } catch {
    return [];
  }
}

export type TimezoneOption = { value: string; label: string; group: string };

export function timezoneOptions(platform: readonly string[], current: string | null | undefined): TimezoneOption[] {
  const names = new Set(platform.length > 0 ? platform : FALLBACK_TIMEZONES);
  if (current) names.add(current);
  return [...names]
    .sort((a, b) => a.localeCompare(b))
    .map((value) => {
      const slash = value.indexOf("/");
      return { value, label: value.replaceAll("_", " "), group: slash > 0 ? value.slice(0, slash) : "Other" };
    });
}
