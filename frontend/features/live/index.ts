// Live updates from the backend's STOMP broker, for the areas that follow a topic.
export { stompEndpoint } from './stompEndpoint'
export { useStompTopic, type StompTopic, type StompTopicOptions, type TokenChanges } from './useStompTopic'
