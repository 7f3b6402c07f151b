// The clients settings dialog (statuses, tiers, self-registration); still
// to come.
export type ClientSettingsPanelProps = { open: boolean; onClose: () => void };

export function ClientSettingsPanel(_props: ClientSettingsPanelProps) {
  return null;
}
