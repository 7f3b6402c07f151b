// The security cards of the settings page.
export { ConnectionsSection } from "./connections-section";
export { TwoFactorCard } from "./two-factor-card";
