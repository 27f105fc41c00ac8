/** The records of engagement: conversations and messages, notifications, reminders and care guides. */
export * from './chat'
export * from './notification'
export * from './reminder'
export * from './careGuide'
