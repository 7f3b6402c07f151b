// A searchable choice of time zone over the platform's list (or the fixed
// fallback list); the current value is always offered; clearing reports
// nothing, since a zone is always required.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { SearchableSelect } from "./searchable-select";
import { platformTimezones, timezoneOptions } from "./timezones";

export type TimezoneSelectProps = {
  value: string;
  onChange: (zone: string) => void;
  disabled?: boolean;
  required?: boolean;
  error?: string;
  placeholder?: string;
  label?: string;
  className?: string;
};

export function TimezoneSelect({ value, onChange, disabled, required, error, placeholder, label, className }: TimezoneSelectProps) {
  const { t } = useTranslation("common");
  const options = useMemo(() => timezoneOptions(platformTimezones(), value), [value]);
  return (
    <SearchableSelect
      options={options}
      value={value}
      onChange={(zone) => {
        if (zone) onChange(zone);
      }}
      placeholder={placeholder ?? t("searchTimezones")}
      searchPlaceholder={placeholder ?? t("searchTimezones")}
      label={label}
      disabled={disabled}
      required={required}
      error={error}
      className={className}
    />
  );
}
